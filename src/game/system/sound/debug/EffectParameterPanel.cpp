/*
 * Links a slider to one effect parameter through a cached value: Refresh and ReadValue fill it
 * from the engine, and DrawPanel draws it and sends changes back. A change made elsewhere
 * therefore shows only after one of those two is called.
 */
#include "game/system/sound/debug/EffectParameterPanel.h"

#include <fmt/format.h>

#include "engine/ui/Gui.h"
#include "game/system/sound/SoundEngine.h"

namespace game {

void EffectParameterPanel::Refresh() {
    Refresh(busIndex, effectIndex);
}

void EffectParameterPanel::Refresh(std::int32_t bus, std::int32_t effectSlot) {
    // While the engine is not running, the old effect, indices and value all stay as they are.
    if (!SoundEngine::IsActive())
        return;
    busIndex = bus;
    effectIndex = effectSlot;
    effect.emplace(busIndex, effectIndex);
    value = effect->GetParameter(parameter);
}

void EffectParameterPanel::ReadValue() {
    if (!SoundEngine::IsActive() || !effect)
        return;
    value = effect->GetParameter(parameter);
}

void EffectParameterPanel::DrawPanel() {
    if (!SoundEngine::IsActive())
        return;
    eng::GUI::Label(eng::Rect(panelX, panelY, 300, 24), fmt::format("Parameter {}", parameter));
    const float changed =
        eng::GUI::HorizontalSlider(eng::Rect(panelX, panelY + 24, 300, 24), value, minValue, maxValue);
    if (changed != value) {
        value = changed;
        if (effect)
            effect->SetParameter(parameter, value, 0.0f);
    }
}

}  // namespace game
