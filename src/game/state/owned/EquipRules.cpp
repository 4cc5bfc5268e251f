/*
 * Answers equipment questions from master records and from what a member holds, and removes
 * conditions an item granted. Permission checks go from an item to its detail record, then to a
 * permission record, and end in IsAllowed. Slot checks go through FitsSlotType, which GetSlotTypes
 * repeats over the slot range. The class keeps no state of its own; RemoveItemConditions is the
 * one method here that changes what it is given, and it depends on the current run and on no
 * battle being active.
 */
#include "game/state/owned/EquipRules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/core/MessageKeys.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// Columns of a slot record: the primary hand, the other hand; types 3 to 6 use their own number.
constexpr int kEquipPrimaryHandColumn = 1;
constexpr int kEquipOtherHandColumn = 2;
// Item kinds with a detail record, and the columns naming their permission records and rule flags.
constexpr std::int32_t kEquipKindTwo = 2;
constexpr std::int32_t kEquipKindThree = 3;
constexpr int kEquipKindThreePermissionColumn = 3;
constexpr int kEquipKindTwoRuleFlagColumn = 14;
constexpr int kEquipKindThreeRuleFlagColumn = 12;

// A missing detail record becomes a missing permission record, so callers can pass the result
// straight to IsAllowed, which takes null as not allowed.
const TypeFlagsRecord* EquipPermissionsOf(const EquipmentRecord* detail) {
    return detail == nullptr ? nullptr : RecordLookup::Find<TypeFlagsRecord>(detail->GetTypeFlagsId());
}

}  // namespace

bool EquipRules::IsAllowed(const TypeFlagsRecord* permissions, std::int32_t memberKind) {
    // Permission is the value 1 exactly; another non-zero value does not grant it.
    return TypeFlagsRecord::GetValueByType(permissions, memberKind) == 1;
}

bool EquipRules::IsAllowedForAnyKind(const EquipmentRecord* detail) {
    const TypeFlagsRecord* permissions = EquipPermissionsOf(detail);
    if (permissions == nullptr)
        return false;
    for (int kind = TypeFlagsRecord::kFirstType; kind <= TypeFlagsRecord::kLastType; ++kind)
        if (IsAllowed(permissions, kind))
            return true;
    return false;
}

bool EquipRules::CanEquipByKind(const OwnedItem* item, std::int32_t memberKind) {
    if (item == nullptr)
        return false;
    if (item->GetKind() == kEquipKindTwo)
        return IsAllowed(EquipPermissionsOf(item->GetKindTwoDetail()), memberKind);
    // The detail record is tested here because its column is read directly in the next call. The
    // kind-two branch needs no such test, since EquipPermissionsOf accepts null.
    if (item->GetKind() == kEquipKindThree && item->GetKindThreeDetail() != nullptr)
        return IsAllowed(RecordLookup::Find<TypeFlagsRecord>(
                             item->GetKindThreeDetail()->GetInt(kEquipKindThreePermissionColumn)),
                         memberKind);
    return false;
}

bool EquipRules::FitsSlotType(const SlotFlagsRecord* record, std::int32_t slotType, std::int32_t primary,
                              bool bothAllowed) {
    if (record == nullptr || slotType < kFirstSlotType || slotType > kLastSlotType)
        return false;
    // From here on, types 1 and 2 are left for the hand rules, which compare against the member's
    // primary hand instead of using the type as a column.
    if (slotType >= 3)
        return record->AllowsSlot(slotType);
    if (slotType == primary)
        return record->AllowsSlot(kEquipPrimaryHandColumn);
    // With primary 2, slot type 2 reads column 1 and slot type 1 comes here to read column 2. A
    // record that allows just column 1 therefore fits type 2 alone, or both hands when bothAllowed
    // is set.
    return record->AllowsSlot(kEquipOtherHandColumn) ||
           (bothAllowed && record->AllowsSlot(kEquipPrimaryHandColumn));
}

EquipRules::SlotTypeList EquipRules::GetSlotTypes(const SlotFlagsRecord* record, std::int32_t primary,
                                                  bool bothAllowed) {
    SlotTypeList types;
    for (std::int32_t type = kFirstSlotType; type <= kLastSlotType; ++type)
        if (FitsSlotType(record, type, primary, bothAllowed))
            types.push_back(type);
    return types;
}

std::string EquipRules::GetSlotTypeNameKey(std::int32_t slotType) {
    static constexpr std::array<std::int32_t, 6> kPlaces{
        MessageKeys::SlotCaptionRightHand,      MessageKeys::SlotCaptionLeftHand,
        MessageKeys::SlotCaptionBody,           MessageKeys::SlotCaptionCloak,
        MessageKeys::SlotCaptionFirstAccessory, MessageKeys::SlotCaptionSecondAccessory};
    if (slotType < kFirstSlotType || slotType > kLastSlotType)
        return {};
    // Slot types start at 1 and the array at 0, so type 3 reads index 2, the body caption. The
    // order of kPlaces must follow the slot types.
    return MessageKeys::At(kPlaces[static_cast<std::size_t>(slotType) - 1]);
}

bool EquipRules::HasLearnedFrom(const OwnedCharacter& member, std::int32_t itemId) {
    const auto& pairs = member.Pairs();
    return std::any_of(pairs.begin(), pairs.end(), [itemId](const auto& pair) {
        // Empty entries in the learned pairs are skipped rather than read.
        return pair != nullptr && pair->GetData().SecondId == itemId;
    });
}

bool EquipRules::HasKind4Mark(const OwnedCharacter& member, std::int32_t itemId) {
    const EquipRuleHook* hook = ServiceHub::Instance().Hook<EquipRuleHook>();
    // No hook and a hook that returns nullopt are treated alike: both fall back to the learned
    // pairs. An explicit false from the hook is an answer and stops the fallback.
    const std::optional<bool> answer = hook != nullptr ? hook->HasKind4Mark(member, itemId) : std::nullopt;
    return answer.has_value() ? *answer : HasLearnedFrom(member, itemId);
}

bool EquipRules::IsEquipped(const OwnedCharacter* member, std::int32_t itemId) {
    if (member == nullptr)
        return false;
    for (const auto& [slot, item] : member->Equipment())
        if (item != nullptr && item->GetItemId() == itemId)
            return true;
    return false;
}

bool EquipRules::HasFlaggedEquipment(const OwnedCharacter* member) {
    if (member == nullptr)
        return false;
    for (const auto& [slot, item] : member->Equipment()) {
        if (item == nullptr)
            continue;
        // The flag sits in a different column for each of the two kinds, so the kind has to be
        // settled before the detail record is read. Items of other kinds fall through to the next
        // slot.
        if (item->GetKind() == kEquipKindTwo && item->GetKindTwoDetail() != nullptr &&
            item->GetKindTwoDetail()->GetInt(kEquipKindTwoRuleFlagColumn) == 1)
            return true;
        if (item->GetKind() == kEquipKindThree && item->GetKindThreeDetail() != nullptr &&
            item->GetKindThreeDetail()->GetInt(kEquipKindThreeRuleFlagColumn) == 1)
            return true;
    }
    return false;
}

void EquipRules::RemoveItemConditions(CharacterParameter* parameters, std::int32_t itemId) {
    // The battle test comes before the run lookup, so during a battle the parameters are left
    // alone whatever the list says.
    if (parameters == nullptr || BattleActivity::Instance().IsActive())
        return;
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return;
    const auto& list = run->battle.itemConditions;
    const auto entry =
        std::find_if(list.begin(), list.end(), [itemId](const auto& row) { return row.itemId == itemId; });
    if (entry == list.end())
        return;
    // This is a reference to the parameters' own list, so the erasing below takes effect on the
    // character directly.
    auto& conditions = parameters->Conditions();
    for (const std::int32_t conditionId : entry->conditionIds) {
        const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(conditionId);
        // The search compares record pointers, while the erase below compares ids. An id with no
        // record, or a record the character does not hold, leaves the list as it is and the loop
        // goes on to the next id.
        if (record == nullptr || std::find(conditions.begin(), conditions.end(), record) == conditions.end())
            continue;
        std::erase_if(conditions, [record](const ConditionRecord* held) {
            return held != nullptr && held->GetId() == record->GetId();
        });
    }
}

bool EquipRules::SameColumn5(const MasterRecord& a, const MasterRecord& b) {
    return a.GetInt(5) == b.GetInt(5);
}

bool EquipRules::LessColumn5(const MasterRecord& a, const MasterRecord& b) {
    return a.GetInt(5) < b.GetInt(5);
}

bool EquipRules::SameAdjustedColumn8(const EquipmentRecord& a, const EquipmentRecord& b) {
    return a.GetEffectiveValue() == b.GetEffectiveValue();
}

bool EquipRules::LessAdjustedColumn8(const EquipmentRecord& a, const EquipmentRecord& b) {
    // Strictly less, so two equal effective values give false in both directions, as a sort
    // comparison requires. SameAdjustedColumn8 is true for just those pairs.
    return a.GetEffectiveValue() < b.GetEffectiveValue();
}

}  // namespace game
