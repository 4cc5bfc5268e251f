/*
 * Turns a character's equipped items into attack power, element lists and armour totals, reading
 * the records afresh on each call and keeping no state. Weapon queries all go through
 * GetWeaponRecordForHand, which may swap the equipped weapon for a form's weapon during battle, so
 * power, elements and kinds describe the same weapon. Power and armour values then pass through
 * Contribution, which applies the condition-601 rule; other weapon columns are returned raw. The
 * overrides are thin forwards to the static rules, which can also be called without an instance.
 */
#include "game/battle/formulas/Variant6PartyParameterRules.h"

#include <algorithm>
#include <span>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

constexpr std::int32_t kFormAttackCommand = 1;
constexpr std::int32_t kHandWeaponKind = 2;
// Column numbers for GetInt on a weapon record. kWornArmourValueColumn below indexes a
// Table11Record instead, so the two sets are not interchangeable.
constexpr int kHandElementColumn = 4;
constexpr int kHandPowerColumn = 8;
constexpr int kHandValue10Column = 10;
constexpr int kHandValue31Column = 31;
constexpr int kWornArmourValueColumn = 5;
constexpr std::int32_t kHandStrengthList = 1;

// The kind is tested before the detail is read, so an item of another kind in a hand slot counts
// as an empty hand.
const EquipmentRecord* HandWeaponOf(const OwnedItem* item) {
    return item == nullptr || item->GetKind() != kHandWeaponKind ? nullptr : item->GetKindTwoDetail();
}

// Unlike HandWeaponOf this makes no kind test of its own; callers skip the slot when the detail
// comes back null.
const Table11Record* WornArmourOf(const OwnedItem* item) {
    return item == nullptr ? nullptr : item->GetKindThreeDetail();
}

// A character without parameters counts as not holding the condition, so its ordinary equipment
// keeps full value.
bool HoldsReversingCondition(const OwnedCharacter* character) {
    PartyMemberStatus* status = character != nullptr ? character->GetParameters() : nullptr;
    return status != nullptr && BattleUtility::HasCondition(status->GetConditions(),
                                                            Variant6PartyParameterRules::kReversingCondition);
}

bool IsSpecialId(std::span<const std::int32_t> ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::int32_t HandWeaponColumn(const OwnedCharacter* character, std::int32_t hand, int column) {
    const EquipmentRecord* weapon = Variant6PartyParameterRules::GetWeaponRecordForHand(character, hand);
    return weapon == nullptr ? 0 : weapon->GetInt(column);
}

// Hand and slot numbers coincide for 1 and 2; any other hand value falls to slot 2 rather than
// being rejected.
std::int32_t SlotOfHand(std::int32_t hand) {
    return hand == Variant6PartyParameterRules::kFirstHand ? Variant6PartyParameterRules::kFirstHand
                                                           : Variant6PartyParameterRules::kSecondHand;
}

// The current action is the character's own basic attack under the form rule (its third special flag).
const BattleUnit* FormAttacker(const OwnedCharacter* character) {
    // Outside an active battle this stops before the action queue is consulted, so menu queries
    // see the equipped weapon.
    if (character == nullptr || !BattleActivity::Instance().IsActive())
        return nullptr;
    const BattleAction* action = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (action == nullptr || !action->specialFlagC)
        return nullptr;
    const MasterRecord* command = action->GetFirstCommand();
    if (command == nullptr || command->GetId() != kFormAttackCommand)
        return nullptr;
    const BattleUnit* unit = BattleUtility::FindUnitOfParameter(character->GetParameters());
    // The unit must be the very object acting. Another character asked about during the same
    // action, such as the target, keeps its equipped weapon.
    return unit != nullptr && unit == action->actor ? unit : nullptr;
}

}  // namespace

std::int32_t Variant6PartyParameterRules::GetBase16(const OwnedCharacter* /*owner*/) const {
    return GameConstants::GetInt(kHitRateKey);
}

std::int32_t Variant6PartyParameterRules::GetBonus10(const BonusSetTable& /*sets*/,
                                                     const OwnedCharacter* owner) const {
    // The bonus sets play no part in the answer; only the equipped or form weapons count.
    return GetWeaponPowerSum(owner);
}

std::int32_t Variant6PartyParameterRules::GetBonus10For(const BonusSetTable& /*sets*/,
                                                        const OwnedCharacter* owner,
                                                        std::int32_t hand) const {
    return GetWeaponPowerForHand(owner, hand);
}

RulesProviderA::IdList Variant6PartyParameterRules::GetListAFor(const BonusSetTable& /*sets*/,
                                                                const OwnedCharacter* owner,
                                                                std::int32_t hand) const {
    return GetWeaponElements(owner, hand);
}

RulesProviderA::IdList Variant6PartyParameterRules::GetListCFor(const BonusSetTable& /*sets*/,
                                                                const OwnedCharacter* owner,
                                                                std::int32_t hand) const {
    return GetWeaponKindList(owner, hand);
}

// The value collapses to 1 when exactly one of the two flags is true. For a value of 50, an
// ordinary item gives 50 without the condition and 1 with it, while a special item gives 1 without
// it and 50 with it. A value of -5 stays -5 in all four cases.
std::int32_t Variant6PartyParameterRules::Contribution(std::int32_t value, bool special, bool holds601) {
    if (value <= 0)
        return value;
    return special != holds601 ? 1 : value;
}

std::int32_t Variant6PartyParameterRules::GetWeaponPowerSum(const OwnedCharacter* character) {
    return GetWeaponPowerForHand(character, kFirstHand) + GetWeaponPowerForHand(character, kSecondHand);
}

std::int32_t Variant6PartyParameterRules::GetWeaponPowerForHand(const OwnedCharacter* character,
                                                                std::int32_t hand) {
    const EquipmentRecord* weapon = GetWeaponRecordForHand(character, hand);
    if (weapon == nullptr)
        return 0;
    // The id tested is that of the resolved record, so a form weapon is judged by its own id and
    // not by that of the item in the slot.
    return Contribution(weapon->GetInt(kHandPowerColumn), IsSpecialId(kSpecialWeaponIds, weapon->GetId()),
                        HoldsReversingCondition(character));
}

const EquipmentRecord* Variant6PartyParameterRules::GetWeaponRecordForHand(const OwnedCharacter* character,
                                                                           std::int32_t hand) {
    // The form path does not consult the hand, so both hands resolve to the same record while it
    // applies. If the lookup yields nothing, control falls through to the equipped item.
    if (const BattleUnit* attacker = FormAttacker(character))
        if (const EquipmentRecord* form = RecordLookup::Find<EquipmentRecord>(MapUnitToWeaponId(attacker)))
            return form;
    return HandWeaponOf(CalcTables::ItemIn(character, SlotOfHand(hand)));
}

std::int32_t Variant6PartyParameterRules::MapUnitToWeaponId(const BattleUnit* unit) {
    if (unit == nullptr)
        return 0;
    const ConditionBehaviour616* form = nullptr;
    // The cast result is assigned inside the condition: the loop stops at the first match, and if
    // none matches the last failed cast leaves form null for the check below.
    for (const auto& behaviour : unit->GetConditionBehaviours())
        if ((form = dynamic_cast<const ConditionBehaviour616*>(behaviour.get())) != nullptr)
            break;
    const RunContext* run = SharedContext::GetCurrent();
    if (form == nullptr || run == nullptr)
        return 0;
    // The first entry with a matching form value wins, so table order matters if values repeat.
    for (const BattleContextData::FormEntry& entry : run->battle.formTable)
        if (entry.formValue == form->GetTransformId())
            return entry.weaponId;
    return 0;
}

std::int32_t Variant6PartyParameterRules::GetWeaponValue10(const OwnedCharacter* character,
                                                           std::int32_t hand) {
    // Read raw, without Contribution, so condition 601 does not change it; the same holds for
    // column 31.
    return HandWeaponColumn(character, hand, kHandValue10Column);
}

std::int32_t Variant6PartyParameterRules::GetWeaponValue31(const OwnedCharacter* character,
                                                           std::int32_t hand) {
    return HandWeaponColumn(character, hand, kHandValue31Column);
}

std::int32_t Variant6PartyParameterRules::GetArmourValueSum(const OwnedCharacter* character) {
    // Looked up once, as the condition belongs to the character and applies alike to every slot.
    const bool holds601 = HoldsReversingCondition(character);
    std::int32_t sum = 0;
    // The range starts at the hand slots, so armour held in a hand counts too. With ordinary
    // pieces worth 20 and 5 and special armour 241 worth 30, the sum is 20 + 5 + 1 = 26 without
    // condition 601 and 1 + 1 + 30 = 32 with it.
    for (std::int32_t slot = kFirstHand; slot <= kSecondAccessorySlot; ++slot)
        if (const Table11Record* armour = WornArmourOf(CalcTables::ItemIn(character, slot)))
            sum += Contribution(armour->GetInt(kWornArmourValueColumn),
                                IsSpecialId(kSpecialArmourIds, armour->GetId()), holds601);
    return sum;
}

bool Variant6PartyParameterRules::HasMarkerAccessory(const OwnedCharacter* character) {
    // Only the two accessory slots are searched and only the id matters, so condition 601 has no
    // effect here.
    for (const std::int32_t slot : {kFirstAccessorySlot, kSecondAccessorySlot})
        if (const Table11Record* armour = WornArmourOf(CalcTables::ItemIn(character, slot));
            armour != nullptr && armour->GetId() == kMarkerAccessoryId)
            return true;
    return false;
}

RulesProviderA::IdList Variant6PartyParameterRules::GetWeaponElements(const OwnedCharacter* character,
                                                                      std::int32_t hand) {
    // A missing weapon and a weapon with element 0 both give 0 here, so callers cannot tell them
    // apart from the empty list.
    const std::int32_t element = HandWeaponColumn(character, hand, kHandElementColumn);
    return element != 0 ? IdList{element} : IdList{};
}

RulesProviderA::IdList Variant6PartyParameterRules::GetWeaponKindList(const OwnedCharacter* character,
                                                                      std::int32_t hand) {
    // With no weapon a null record is passed on, so GetRecordIdList has to accept null.
    return MenuCommandRules::GetRecordIdList(GetWeaponRecordForHand(character, hand), kHandStrengthList);
}

}  // namespace game
