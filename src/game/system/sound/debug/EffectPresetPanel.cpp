/*
 * Lists the effect presets as buttons in columns and puts a marker beside the one last chosen
 * here; a preset set elsewhere does not move it.
 */
#include "game/system/sound/debug/EffectPresetPanel.h"

#include <string>

#include "engine/ui/Gui.h"

namespace game {

void EffectPresetPanel::Refresh() {
    presets.Refresh();
}

void EffectPresetPanel::DrawPanel() {
    if (eng::GUI::Button(eng::Rect(32, 8, 300, 24), "No preset")) {
        presets.ClearPreset(0.0f);
        selected = -1;
    }
    for (int j = 0; j < presets.GetCount(); ++j) {
        const auto column = static_cast<float>(j / kRowsPerColumn);
        const auto row = static_cast<float>(j % kRowsPerColumn);
        if (eng::GUI::Button(eng::Rect(332 * column + 32, 32 * row + 40, 300, 24),
                             "Preset: " + std::string(presets.Get(j)->name.c_str()))) {
            presets.SetPreset(j, 0.0f);
            selected = j;
        }
    }
    // Division truncates toward zero, so the marker of -1 sits beside the clear button.
    const auto column = static_cast<float>(selected / kRowsPerColumn);
    // With more than one row per column, -1 leaves a remainder of -1, so the marker's y is 42 - 32
    // = 10, beside the clear button at 8; preset 0 gives 42, beside its button at 40.
    const auto row = static_cast<float>(selected % kRowsPerColumn);
    eng::GUI::Label(eng::Rect(332 * column + 16, 32 * row + 42, 24, 24), ">");
}

}  // namespace game
