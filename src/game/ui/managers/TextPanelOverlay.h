#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/managers/ICaptionPanel.h"
#include "game/ui/managers/OverlayPanelSlot.h"

namespace game {

// The caption shown over every scene: one text that fades in, stays and fades out, on the caption panel
// made from the common UI group's prefab. The UI scene root initialises it and steps it once a frame. Every
// call does nothing while the panel has not been made (Show before it exists is ignored). Main thread only.
class TextPanelOverlay : public MonoSingleton<TextPanelOverlay> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "CaptionPanel";

    // Scene setting: the panel is made under it (under the overlay itself when unset).
    eng::Ref<eng::GameObject> viewParent;

    void Initialize();
    // Shows the view, hands it the values and starts the panel (which starts only when idle or finished).
    void Show(const std::string& text, std::int32_t fontSize, std::int32_t packedColor, float fadeInSeconds,
              float fadeOutSeconds, float holdSeconds, bool wideLayout, float x, float y);
    void Hide() { panel_.Hide(); }
    bool IsBusy() const { return panel_.IsBusy(); }
    bool IsDone() const { return panel_.IsDone(); }
    void Tick() { panel_.Tick(); }

    ICaptionPanel* view() const { return panel_.get(); }
    // Takes the panel of a copy made elsewhere (tests, tools) and initialises it.
    void Adopt(eng::GameObject* copy);

    std::string TypeName() const override { return "TextPanelOverlay"; }

private:
    OverlayPanelSlot<ICaptionPanel> panel_;
};

}  // namespace game
