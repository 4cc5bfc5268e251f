/*
 * Decides whether an item may go in an equipment slot and takes back the conditions an item
 * granted. The slot test reads nothing but the slot record and its arguments, while the removal
 * finds the item's condition ids in one shared table that the static reset empties.
 */
#include "game/state/owned/GameRules.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

namespace {

// Columns of a slot record: the primary hand, the other hand; slots 3 to 6 use their own number.
constexpr int kPrimaryHandColumn = 1;
constexpr int kOtherHandColumn = 2;

std::vector<GameRules::ItemConditions>& ItemConditionTable() {
    static std::vector<GameRules::ItemConditions> table;
    ENG_REGISTER_STATIC_RESET([] { table.clear(); });
    return table;
}

}  // namespace

std::vector<GameRules::ItemConditions>& GameRules::GetItemConditionTable() {
    return ItemConditionTable();
}

bool GameRules::CanEquip(const SlotFlagsRecord* slotRecord, std::int32_t slot, std::int32_t handKind,
                         bool eitherHand) {
    if (slotRecord == nullptr || slot < 1 || slot > 6)
        return false;
    // The hand arguments play no part from slot 3 up: slot 5 simply reads column 5.
    if (slot >= 3)
        return slotRecord->AllowsSlot(slot);
    if (slot == handKind)
        return slotRecord->AllowsSlot(kPrimaryHandColumn);
    // With handKind 1, slot 2 lands here and needs column 2; eitherHand lets an item marked for
    // column 1 alone go there as well. With handKind 2 the two slots swap roles.
    return slotRecord->AllowsSlot(kOtherHandColumn) ||
           (eitherHand && slotRecord->AllowsSlot(kPrimaryHandColumn));
}

void GameRules::RemoveEquipConditions(CharacterParameter* parameters, std::int32_t itemId) {
    // A battle keeps what the item granted until it ends.
    if (parameters == nullptr || BattleActivity::Instance().IsActive())
        return;
    const auto& table = GetItemConditionTable();
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [itemId](const ItemConditions& row) { return row.itemId == itemId; });
    if (entry == table.end())
        return;
    auto& conditions = parameters->Conditions();
    for (const std::int32_t conditionId : entry->conditionIds) {
        const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(conditionId);
        if (record == nullptr || std::find(conditions.begin(), conditions.end(), record) == conditions.end())
            continue;
        // Matches by id and erases every held entry with it, so a condition held twice goes
        // completely, not once per grant.
        std::erase_if(conditions, [record](const ConditionRecord* held) {
            return held != nullptr && held->GetId() == record->GetId();
        });
    }
}

}  // namespace game
