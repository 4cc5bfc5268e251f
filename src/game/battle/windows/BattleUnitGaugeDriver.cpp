/*
 * Passes a battle window's party units and gauge values on to a rows panel, and writes the first
 * unit's name into a label. The panel is looked up through its reference on each call, and a call
 * that finds none does nothing.
 */
#include "game/battle/windows/BattleUnitGaugeDriver.h"

#include "engine/ui/Text.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/UiExtensions.h"

namespace game {

eng::Routine BattleUnitGaugeDriver::CreateIntroRoutine() {
    PartyStatusPanel* panel = gauges.get();
    if (panel == nullptr)
        co_return;
    panel->ResetRows();
    co_yield panel->BuildRowsRoutine(kIntroRows);
    // The rows may have gone with the window while the intro ran.
    if (PartyStatusPanel* built = gauges.get()) {
        built->SetAllSelected(false);
        built->SetAllHighlighted(false);
    }
}

void BattleUnitGaugeDriver::SetGauge(const BattleUnit* unit, float percent) {
    if (PartyStatusPanel* panel = gauges.get())
        panel->SetGauge(unit, percent);
}

void BattleUnitGaugeDriver::SetUnits(const std::vector<BattleUnit*>& units) {
    if (PartyStatusPanel* panel = gauges.get())
        panel->Refresh(units);
}

// An empty list must not reach front(), so it takes the empty key; otherwise the display name
// itself serves as the key of the message lookup.
void BattleUnitGaugeDriver::ShowFirstName(const std::vector<BattleUnit*>& units) {
    const std::string key = units.empty() ? std::string() : UnitDisplay::GetDisplayName(units.front());
    UiExtensions::SetTextSafe(nameLabel.get(), WindowText::Message(key));
}

}  // namespace game
