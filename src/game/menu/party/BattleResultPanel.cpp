/*
 * Passes a battle result's entries and values on to the result widget, names the first unit and
 * plays the widget's closing as a routine. Without a widget the entry calls do nothing and the
 * routine ends at once, whereas SetUnitName throws when it has no unit or no message tables.
 */
#include "game/menu/party/BattleResultPanel.h"

#include "engine/core/Errors.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/core/UiExtensions.h"
#include "game/menu/party/BattleResultWidget.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void BattleResultPanel::SetEntries(const std::vector<std::int32_t>& entries) {
    if (results)
        results->SetEntries(entries);
}

void BattleResultPanel::SetUnitName(const std::vector<const BattleUnit*>& units) {
    if (units.empty() || units.front() == nullptr)
        throw eng::InvalidOperationException("BattleResultPanel: no unit to name");
    if (!MessageTable::HasInstance())
        throw eng::InvalidOperationException("BattleResultPanel: no message tables to name the unit with");
    UiExtensions::SetTextSafe(
        nameLabel.get(), MessageTable::Instance()->Get(UnitDisplay::GetDisplayName(units.front()), true));
}

void BattleResultPanel::SetEntryValue(std::int32_t entry, std::int32_t value) {
    if (results)
        results->SetEntryValue(entry, value);
}

eng::Routine BattleResultPanel::PlayRoutine() {
    eng::Ref<BattleResultWidget> widget = results;
    if (!widget)
        co_return;
    // Reset empties the fills, so unless entries are set again while the routine runs, CloseC
    // reads a fill of 0 for the parts and hides them.
    widget->Reset();
    co_yield widget->CreateRoutine(kRoutineValue);
    // The closing steps follow in the frame the widget's routine ends.
    if (widget) {
        widget->CloseA();
        widget->CloseB();
        widget->CloseC();
    }
}

}  // namespace game
