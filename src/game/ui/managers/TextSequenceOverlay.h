#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/managers/ISequencePanel.h"
#include "game/ui/managers/OverlayPanelSlot.h"

namespace game {

// The text sequence shown over every scene: a list of texts shown line after line and held (the lines do not
// fade out; they stay until Hide), on the sequence panel loaded from the common UI group. The UI scene root
// starts its loading routine and steps it once a frame; the caption presenter plays it (the field's text
// panel requests it and hides it once done). Play waits for the panel (loading it when missing); the other
// calls do nothing while it is missing. Main thread only.
class TextSequenceOverlay : public MonoSingleton<TextSequenceOverlay> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "SequencePanel";

    // Scene setting: the panel is made under it (under the overlay itself when unset).
    eng::Ref<eng::GameObject> viewParent;

    // With the prefab loaded and the panel made: initialises the panel again. Otherwise loads the prefab over
    // frames, makes the panel and initialises it. A prefab the name table does not name is one log line; a
    // load that fails, or a name the registry lacks, ends the wait with one error naming group and name.
    eng::Routine InitRoutine();
    // Over frames: sets the started flag, loads the panel when missing and waits for it, then shows the view,
    // hands it the texts and timings and starts it. Without a panel once the load has ended, nothing shows.
    void Play(const std::vector<std::string>& texts, std::int32_t packedColor, float fadeInSeconds,
              float fadeOutSeconds, float holdSeconds);
    // Clears the started flag, stops the panel and hides the view.
    void Hide();
    bool IsBusy() const { return panel_.IsBusy(); }
    bool IsDone() const { return panel_.IsDone(); }
    void Tick() { panel_.Tick(); }

    bool sequenceStarted() const { return sequenceStarted_; }
    bool IsLoading() const { return loading_; }
    ISequencePanel* view() const { return panel_.get(); }
    // Takes the panel of a copy made elsewhere (tests, tools) and initialises it.
    void Adopt(eng::GameObject* copy);

    std::string TypeName() const override { return "TextSequenceOverlay"; }

private:
    eng::Routine PlayRoutine(std::vector<std::string> texts, std::int32_t packedColor, float fadeInSeconds,
                             float fadeOutSeconds, float holdSeconds);

    OverlayPanelSlot<ISequencePanel> panel_;
    bool sequenceStarted_ = false;
    bool loading_ = false;
};

}  // namespace game
