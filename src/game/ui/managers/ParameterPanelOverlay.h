#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/managers/IParameterPanel.h"
#include "game/ui/managers/OverlayPanelSlot.h"

namespace game {

// The parameter panel shown over every scene: a text with a colour, layout values and a float value, on the
// panel made from the common UI group's prefab. The UI scene root initialises it and steps it once a frame.
// Every call does nothing while the panel has not been made (Show before it exists is ignored). Main thread
// only.
class ParameterPanelOverlay : public MonoSingleton<ParameterPanelOverlay> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "ParameterPanel";

    // Scene setting: the panel is made under it (under the overlay itself when unset).
    eng::Ref<eng::GameObject> viewParent;

    void Initialize();
    // Shows the view, hands it id, text, the three integers and the colour, sets its value and starts it
    // (which starts only when idle or finished).
    void Show(std::int32_t id, const std::string& text, float value, std::int32_t first, std::int32_t second,
              std::int32_t third, const eng::Color& color);
    void Hide() { panel_.Hide(); }
    // The panel's three state requests: finish (holding -> finished), pause (holding -> paused) and resume
    // (paused -> holding); the panel ignores them in any other state.
    void Finish();
    void Pause();
    void Resume();
    void SetValue(float value);
    bool IsBusy() const { return panel_.IsBusy(); }
    bool IsDone() const { return panel_.IsDone(); }
    void Tick() { panel_.Tick(); }

    IParameterPanel* view() const { return panel_.get(); }
    // Takes the panel of a copy made elsewhere (tests, tools) and initialises it.
    void Adopt(eng::GameObject* copy);

    std::string TypeName() const override { return "ParameterPanelOverlay"; }

private:
    OverlayPanelSlot<IParameterPanel> panel_;
};

}  // namespace game
