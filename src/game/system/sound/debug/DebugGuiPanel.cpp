/*
 * Gates and scales the drawing of the sound debug panels: OnGUI checks the developer switch, opens
 * the scaled section and calls the derived panel's DrawPanel.
 */
#include "game/system/sound/debug/DebugGuiPanel.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/core/GuiScaler.h"
#include "game/system/debug/DeveloperSettings.h"

namespace game {

void DebugGuiPanel::Awake() {
    set_usesGUI(true);
}

void DebugGuiPanel::OnGUI() {
    if (!DeveloperSettings::IsEnabled())
        return;
    GuiScaler::Begin();
    // The scaled section ends with the pass even when a panel's drawing throws.
    struct EndScaling {
        ~EndScaling() { GuiScaler::End(); }
    } endScaling;
    DrawPanel();
}

std::string DebugGuiPanel::TitleOf(const SoundObject* target) {
    if (target == nullptr)
        throw eng::NullReferenceException("The sound debug panel has no target");
    return target->GetName();
}

std::string DebugGuiPanel::FormatTiming(const eng::vorn::VornTimingRecord& timing) {
    // The widths are minimums, filled with zeros: bar 3, beat 2, unit 45 gives 003:02:045, and bar
    // 1234 keeps its four digits.
    return fmt::format("{:03}:{:02}:{:03}", timing.bar, timing.beat, timing.unit);
}

}  // namespace game
