#pragma once

#include <cstdint>
#include <optional>

#include "game/system/sound/BusEffect.h"
#include "game/system/sound/debug/DebugGuiPanel.h"

namespace game {

// A slider on one parameter of one bus effect, drawn only while the sound engine runs.
class EffectParameterPanel : public DebugGuiPanel {
public:
    void Start() override { Refresh(); }
    // While the engine runs: the effect of (busIndex, effectIndex) and its parameter's value.
    void Refresh();
    void Refresh(std::int32_t bus, std::int32_t effectSlot);
    // While the engine runs: the parameter's value read again.
    void ReadValue();

    std::int32_t busIndex = 0;
    std::int32_t effectIndex = 0;
    std::int32_t parameter = 0;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float panelX = 0.0f;
    float panelY = 0.0f;
    std::optional<BusEffect> effect;
    float value = 1.0f;

protected:
    void DrawPanel() override;
};

}  // namespace game
