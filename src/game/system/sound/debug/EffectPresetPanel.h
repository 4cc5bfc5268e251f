#pragma once

#include <cstdint>

#include "game/system/sound/EffectPresetList.h"
#include "game/system/sound/debug/DebugGuiPanel.h"

namespace game {

// A button per effect preset, in columns of 15, a button that clears the preset, and a marker beside the
// chosen one.
class EffectPresetPanel : public DebugGuiPanel {
public:
    static constexpr int kRowsPerColumn = 15;

    void Start() override { Refresh(); }
    // Appends the engine's presets (an error line while the engine is not running).
    void Refresh();

    EffectPresetList presets;
    std::int32_t selected = -1;

protected:
    void DrawPanel() override;
};

}  // namespace game
