/*
 * Applies three separate rules to battle actions and item use: marking an action whose command the
 * asked party member has not learned, stopping a chain action when another target is knocked out,
 * and using up a consumable by a level-based chance. The first writes the action's user flag, the
 * second just answers, and the third changes the character's equipment, the battle's counters and
 * the item together. Party, replacement table and stock are read from BattleManager at the time of
 * the call.
 */
#include "game/battle/time/Variant6ItemRules.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/DataQuery.h"

namespace game {

namespace {

constexpr int kMarkedKindColumn = 4;
constexpr std::int32_t kChainKnockOut = 5;
constexpr std::int32_t kChanceDigits = 10;

bool HoldsAnyExcluded(BattleUnit& unit, const std::array<std::int32_t, 9>& ids) {
    BattleUnitStatus* parameters = unit.GetParameters();
    // A unit without parameters holds none of the conditions, so it is not excluded on that
    // ground.
    if (parameters == nullptr)
        return false;
    return std::ranges::any_of(
        ids, [&](std::int32_t id) { return BattleUtility::HasCondition(parameters->GetConditions(), id); });
}

// The command the battle's replacement table puts in the command's place; the command itself without one.
const MasterRecord* ReplacedCommand(const MasterRecord* command) {
    // The first entry for the command decides. If its replacement record cannot be found, the
    // original command is kept and later entries are not tried.
    for (const auto& replacement : BattleManager::Instance().GetBattleData().ReplacementTable())
        if (replacement.commandId == command->GetId()) {
            const eng::Ref<MasterData>& data = MasterData::Instance();
            const MasterRecord* found = data ? data->Get<AbilityRecord>(replacement.replacementId) : nullptr;
            return found != nullptr ? found : command;
        }
    return command;
}

// The battle stock's row for the used item and the character's class kind: the empty item that stands for
// nothing under the item's key (the stock's pick for that key and class kind), null when the stock holds
// none.
std::shared_ptr<OwnedItem> UsedItemRow(std::int32_t itemId, const OwnedCharacter& character) {
    return DataQuery::Select3(BattleManager::Instance().GetCounterTable().Items(), itemId,
                              character.GetClassKind(), false);
}

// The row's change to the character: the row's item takes the place kept under the used item's key, so the
// used-up item no longer stands there. Nothing without a row.
void ApplyUsedItemRow(OwnedCharacter& character, std::int32_t itemId, std::shared_ptr<OwnedItem> row) {
    if (row != nullptr)
        character.SetEquipment(itemId, std::move(row));
}

}  // namespace

std::int32_t Variant6ItemRules::ChanceOf(std::int32_t value) {
    // The remainder of a negative number is negative in C++, so ten is added and the remainder
    // taken again to keep the index within 0 to 9. For -3 that is -3 + 10 = 7, a chance of 20;
    // level 23 has digit 3, a chance of 40.
    return kChanceByDigit[static_cast<std::size_t>(((value % kChanceDigits) + kChanceDigits) %
                                                   kChanceDigits)];
}

void Variant6ItemRules::MarkCommand504(BattleAction& action) const {
    const MasterRecord* command = action.GetFirstCommand();
    if (command == nullptr || MasterRecord::IntOrZero(command, kMarkedKindColumn) != kMarkedCommandKind)
        return;
    BattleUnit* member = nullptr;
    // The search stops at the first member able to act. If that one is excluded below, the action
    // stays unmarked; the next member is not asked instead.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && !BattleUtility::IsUnitUnableToAct(unit)) {
            member = unit;
            break;
        }
    if (member == nullptr || HoldsAnyExcluded(*member, kExcludedConditionIds) ||
        member->GetCharacter() == nullptr)
        return;
    const eng::Ref<MasterData>& data = MasterData::Instance();
    const MasterRecord* link = data ? data->Get<AbilityRecord>(kLinkRecordId) : nullptr;
    const DataQuery::EntryList learned = DataQuery::Query(link, member->GetCharacter()->Pairs(), true);
    const MasterRecord* wanted = ReplacedCommand(command);
    // Records are matched by id rather than by address, and entries that are null or lack a first
    // record are passed over.
    const bool found = std::ranges::any_of(learned, [&](const auto& entry) {
        return entry != nullptr && entry->GetFirst() != nullptr &&
               entry->GetFirst()->GetId() == wanted->GetId();
    });
    // The flag is only ever raised here; when the command is learned, a flag set earlier stays as
    // it was.
    if (!found)
        action.userFlag = true;
}

bool Variant6ItemRules::AllowsChainAction(const BattleAction& action, const BattleUnit* unit) const {
    // One matching command anywhere in the action's list is enough, not just the first one.
    const bool chained = std::ranges::any_of(*action.commands, [this](const MasterRecord* record) {
        return record != nullptr && (record->GetId() == chainCommandA || record->GetId() == chainCommandB);
    });
    if (!chained || unit == nullptr)
        return true;
    const MasterRecord* source = unit->GetUnitRecord();
    if (source == nullptr || source->GetId() != userRecordId)
        return true;
    for (BattleUnit* other : action.targets) {
        // The unit itself does not count among the targets, and a target without parameters cannot
        // stop the chain.
        if (other == nullptr || other == unit || other->GetParameters() == nullptr)
            continue;
        if (BattleUtility::HasCondition(other->GetParameters()->GetConditions(), kChainKnockOut))
            return false;
    }
    return true;
}

void Variant6ItemRules::TryUseItem(OwnedCharacter* character, std::int32_t itemId, OwnedItem* item,
                                   std::string& text) const {
    // Cleared before any test, so an empty text after the call tells the caller that no item was
    // used.
    text.clear();
    if (character == nullptr || item == nullptr ||
        std::ranges::find(kConsumableIds, item->GetId()) == kConsumableIds.end())
        return;
    const PartyMemberStatus* status = character->GetParameters();
    // A character without parameters counts as level 0, whose digit gives a chance of 100.
    const std::int32_t chance = ChanceOf(status != nullptr ? status->GetLevel() : 0);
    // The roll succeeds when it is equal to the chance as well, so a chance of 10 covers the rolls
    // 0 to 10, and a chance of 100 cannot fail. Failing leaves item, stock and equipment
    // untouched.
    if (chance < RandomUtil::RangeInclusive(100))
        return;
    ApplyUsedItemRow(*character, itemId, UsedItemRow(itemId, *character));
    BattleCounterTable& counters = BattleManager::Instance().GetCounterTable();
    // A missing stock entry skips just this count; the owned item is still used up and the use
    // still counted.
    if (const auto stock = counters.FindStockItem(itemId))
        stock->SetCount(stock->GetCount() - 1);
    item->SetCount(item->GetCount() - 1);
    // Uses are counted under the item's own id, while the stock entry and the used-item table go
    // by the itemId passed in.
    counters.CountUse(item->GetId());
    // Assigned rather than added to, so a repeated use under the same key leaves the value at 1.
    character->UsedItems()[itemId] = 1;
    text = kUsedItemNoticeKey;
}

}  // namespace game
