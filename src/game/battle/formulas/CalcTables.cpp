/*
 * Turns what the acting character wears and holds into multipliers, bonuses, dice damage and
 * yes-or-no weapon rules. Equipment is reached through ItemIn, which is where a missing owner or
 * empty slot becomes null. The fixed id tables are built once on first use, while the sets and
 * texts of RuleDataTables are read again on each call. TryRollDiceDamage and TryMpCritical draw
 * random numbers once a weapon qualifies, so calling them just to look shifts the random sequence.
 * GetWeaponKindMultiplier takes its owner from the running battle action, not from an argument.
 */
#include "game/battle/formulas/CalcTables.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/core/RandomUtil.h"
#include "game/core/WrapMath.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

// Slot numbers are the keys of the owner's equipment map; the column constants below are positions
// for GetInt on the weapon, armour and command records.
constexpr std::int32_t kFirstAccessorySlot = 5;
constexpr std::int32_t kSecondAccessorySlot = 6;
constexpr std::int32_t kWeaponItemKind = 2;
constexpr int kWeaponKindColumn = 3;
constexpr int kWeaponFlagColumn = 17;
constexpr int kArmourValueColumn = 29;
constexpr int kCommandKindColumn = 4;

bool Contains(const CalcTables::IdList& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// An item of another kind gives null, so callers need only one null test to cover an empty hand
// and a non-weapon.
const EquipmentRecord* WeaponRecordOf(const OwnedItem* item) {
    return item == nullptr || item->GetKind() != kWeaponItemKind ? nullptr : item->GetKindTwoDetail();
}

// Answers 0 for an empty slot, so a caller that compares ids must check separately that an item is
// there.
std::int32_t ItemIdIn(const OwnedCharacter* owner, std::int32_t slot) {
    const OwnedItem* item = CalcTables::ItemIn(owner, slot);
    return item == nullptr ? 0 : item->GetItemId();
}

// The other hand's item qualifies for the paired weapon's multiplier: its armour record, when present, has
// a value, and it has a weapon record flagged in int 17.
bool QualifiesBesidePairedWeapon(const OwnedItem* item) {
    if (item == nullptr)
        return false;
    // Only an armour record whose value is 0 disqualifies; an item without an armour record goes
    // on to the weapon test.
    if (const Table11Record* armour = item->GetKindThreeDetail();
        armour != nullptr && armour->GetInt(kArmourValueColumn) == 0)
        return false;
    const EquipmentRecord* weapon = WeaponRecordOf(item);
    return weapon != nullptr && weapon->GetInt(kWeaponFlagColumn) == 1;
}

}  // namespace

// The keys are the rule numbers GetAccessoryMultiplier switches on, so a new key here also needs a
// case there; without one it falls to the default and gives 0.
const std::map<std::int32_t, CalcTables::IdList>& CalcTables::AccessoryMultiplierIds() {
    static const std::map<std::int32_t, IdList> table{{0, {114}}, {1, {112}}, {2, {99, 104}}, {3, {111}}};
    return table;
}

// Id 104 stands here and under key 2 of the multiplier table, so one such accessory satisfies both
// rules.
const std::map<std::int32_t, CalcTables::IdList>& CalcTables::AccessoryBonusIds() {
    static const std::map<std::int32_t, IdList> table{{0, {98, 104}}};
    return table;
}

const CalcTables::IdList& CalcTables::DefenseIgnoringItemIds() {
    static const IdList ids{35, 33};
    return ids;
}

const CalcTables::IdList& CalcTables::HealingWeaponIds() {
    static const IdList ids{53};
    return ids;
}

const CalcTables::IdList& CalcTables::DrainExcludedCommandIds() {
    static const IdList ids{9};
    return ids;
}

// Returned by value, unlike the fixed lists above, since the set is fetched from the rule data at
// each call.
CalcTables::IdList CalcTables::MpCriticalWeaponIds() {
    return RuleDataTables::GetIdSet(kMpCriticalWeaponSet);
}

CalcTables::IdList CalcTables::MpCriticalExcludedCommandIds() {
    return RuleDataTables::GetIdSet(kMpCriticalExcludedCommandSet);
}

CalcTables::IdList CalcTables::RowExemptCommandIds() {
    return RuleDataTables::GetIdSet(kRowExemptCommandSet);
}

const OwnedItem* CalcTables::ItemIn(const OwnedCharacter* owner, std::int32_t slot) {
    if (owner == nullptr)
        return nullptr;
    const auto it = owner->Equipment().find(slot);
    return it == owner->Equipment().end() ? nullptr : it->second.get();
}

// With ids 98 and 104, wearing 98 in one slot and 104 in the other gives 2, and so does wearing 98
// in both.
std::int32_t CalcTables::CountAccessoriesIn(const OwnedCharacter* owner, const IdList& ids) {
    if (owner == nullptr)
        return 0;
    const std::int32_t first = ItemIdIn(owner, kFirstAccessorySlot);
    const std::int32_t second = ItemIdIn(owner, kSecondAccessorySlot);
    std::int32_t count = 0;
    for (std::int32_t id : ids) {
        // The null test matters because ItemIdIn gives 0 for an empty slot, which would match an
        // id of 0 in the list.
        if (ItemIn(owner, kFirstAccessorySlot) != nullptr && first == id)
            ++count;
        if (ItemIn(owner, kSecondAccessorySlot) != nullptr && second == id)
            ++count;
    }
    return count;
}

// One matching accessory gives 1.25 and two give 1.5. The count is reset first, so a key without a
// table entry leaves it at 0.
float CalcTables::GetAccessoryBonus(std::int32_t key, const OwnedCharacter* owner, std::int32_t& count) {
    count = 0;
    const auto it = AccessoryBonusIds().find(key);
    if (it != AccessoryBonusIds().end() && !it->second.empty())
        count = CountAccessoriesIn(owner, it->second);
    if (count > 0 && key == 0)
        return 1.0f + 0.25f * static_cast<float>(count);
    return 0.0f;
}

// A result of 0 means that the rule does not apply and is not a factor to multiply by; the damage
// code tests for more than 0 before scaling. Two matching accessories give the same factor as one.
float CalcTables::GetAccessoryMultiplier(std::int32_t key, const OwnedCharacter* owner) {
    const auto it = AccessoryMultiplierIds().find(key);
    if (it == AccessoryMultiplierIds().end() || it->second.empty() ||
        CountAccessoriesIn(owner, it->second) == 0)
        return 0.0f;
    switch (key) {
        case 0:
            return 0.5f;
        case 1:
            // Wearing the accessory is not enough for this key: the current battle rules must
            // accept the owner as well.
            return BattleRules::Current().CheckOwner(owner) ? 0.75f : 0.0f;
        case 2:
            return 1.25f;
        case 3: {
            const bool first = IsItemInHand(owner, kPairedWeaponId, 1);
            const bool second = IsItemInHand(owner, kPairedWeaponId, 2);
            // Exactly one hand must hold the paired weapon. Both or neither gives 0; otherwise the
            // opposite hand is the one examined.
            if (first == second)
                return 0.0f;
            return QualifiesBesidePairedWeapon(ItemIn(owner, first ? 2 : 1)) ? 2.0f : 0.0f;
        }
        default:
            return 0.0f;
    }
}

float CalcTables::GetActionKindMultiplier(const BattleAction* action) {
    if (action == nullptr)
        return 1.0f;
    if (action->multiplierKind == 2)
        return 1.5f;
    if (action->multiplierKind == 3)
        return 3.0f;
    return 1.0f;
}

// A slot that is not a hand, such as the 0 used for foes, still gets 1.5 when the command is of
// the doubling kind.
float CalcTables::GetWeaponKindMultiplier(std::int32_t slot) {
    const BattleAction* action = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    const MasterRecord* command = action == nullptr ? nullptr : action->GetFirstCommand();
    if (command == nullptr || command->GetInt(kCommandKindColumn) != kDoubleKindCommand)
        return 1.0f;
    // A null owner is allowed: ItemIn then finds no weapon and the result is 1.5.
    const OwnedCharacter* owner = action->actor == nullptr ? nullptr : action->actor->GetCharacter();
    if (slot != 1 && slot != 2)
        return 1.5f;
    const EquipmentRecord* weapon = WeaponRecordOf(ItemIn(owner, slot));
    if (weapon == nullptr)
        return 1.5f;
    return weapon->GetInt(kWeaponKindColumn) == kDoubledWeaponKind ? 2.0f : 1.5f;
}

// At level 10, dice 3 and 3 give 3^3 x 10 x 2 = 540, while 3 and 5 give 15 x 10 x 2 = 300. Three
// sixes give 6^4 x 10 x 2 = 25920, which is cut to 9999.
std::int32_t CalcTables::DiceDamage(const std::vector<std::int32_t>& dice, std::int32_t level) {
    if (dice.empty())
        return 0;
    std::int32_t damage;
    const bool allSame =
        std::all_of(dice.begin(), dice.end(), [&dice](std::int32_t v) { return v == dice.front(); });
    if (allSame) {
        // The exponent is one more than the number of dice, which is what makes a match worth more
        // than the plain product.
        const double power =
            std::pow(static_cast<double>(dice.front()), static_cast<double>(dice.size() + 1));
        damage = WrapMath::Mul(WrapMath::Mul(WrapMath::Truncate(power), level), 2);
    } else {
        std::int32_t product = 1;
        for (std::int32_t v : dice)
            product = WrapMath::Mul(product, v);
        damage = WrapMath::Mul(WrapMath::Mul(product, level), 2);
    }
    return std::min(damage, kDiceDamageCap);
}

bool CalcTables::TryRollDiceDamage(const OwnedCharacter* owner, std::int32_t slot, std::int32_t& damage) {
    damage = 0;
    std::string key;
    if ((slot == 1 || slot == 2) && owner != nullptr)
        if (const EquipmentRecord* weapon = WeaponRecordOf(ItemIn(owner, slot)))
            key = weapon->GetString(0);
    // A key the data does not give matches no weapon: an empty key would make every plain weapon roll.
    const std::string twoDice = RuleDataTables::GetText(kTwoDiceKeyText);
    const std::string threeDice = RuleDataTables::GetText(kThreeDiceKeyText);
    int count = 0;
    // The weapon's key alone decides the number of dice. Nothing is drawn or displayed before a
    // match, so a false answer has no side effect.
    if (!key.empty() && key == twoDice)
        count = 2;
    else if (!key.empty() && key == threeDice)
        count = 3;
    else
        return false;
    std::vector<std::int32_t> dice;
    for (int i = 0; i < count; ++i)
        dice.push_back(RandomUtil::RangeInclusiveFrom(1, 6));
    // The owner cannot be null here, because a key is read only when there is one. Missing
    // parameters count as level 0 and make the damage 0.
    const PartyMemberStatus* parameters = owner->GetParameters();
    const std::int32_t level = parameters == nullptr ? 0 : parameters->GetLevel();
    damage = DiceDamage(dice, level);
    BattleManager::Instance().GetDiceHolder().SetDice(dice);
    return true;
}

bool CalcTables::IsItemInHand(const OwnedCharacter* owner, std::int32_t masterId, std::int32_t slot) {
    if (slot != 1 && slot != 2)
        return false;
    const OwnedItem* item = ItemIn(owner, slot);
    return item != nullptr && item->GetItemId() == masterId;
}

// Compares the id of the weapon record, whereas IsItemInHand compares the item's own id; the two
// tables of ids are not interchangeable.
bool CalcTables::IsWeaponInHandOneOf(const OwnedCharacter* owner, const IdList& weaponIds,
                                     std::int32_t slot) {
    if (slot != 1 && slot != 2)
        return false;
    const EquipmentRecord* weapon = WeaponRecordOf(ItemIn(owner, slot));
    return weapon != nullptr && Contains(weaponIds, weapon->GetId());
}

// Command 9 never drains, even with the draining weapon in the hand.
bool CalcTables::IsDrainAttack(const OwnedCharacter* owner, std::int32_t commandId, std::int32_t slot) {
    return IsItemInHand(owner, kDrainWeaponId, slot) && !Contains(DrainExcludedCommandIds(), commandId);
}

bool CalcTables::IsDefenseIgnoringItem(const OwnedItem* item) {
    const ItemRecord* use = item == nullptr ? nullptr : item->GetKindOneDetail();
    return use != nullptr && Contains(DefenseIgnoringItemIds(), use->GetId());
}

bool CalcTables::IsRowExemptCommand(std::int32_t commandId) {
    return Contains(RowExemptCommandIds(), commandId);
}

// Shares its excluded command with the drain rule, so a change to that list alters both.
bool CalcTables::IsHealingWeaponAttack(const OwnedCharacter* owner, const MasterRecord* command,
                                       std::int32_t slot) {
    const std::int32_t commandId = command == nullptr ? 0 : command->GetId();
    return BattleRules::Current().IsWeaponCommand(command) &&
           IsWeaponInHandOneOf(owner, HealingWeaponIds(), slot) &&
           !Contains(DrainExcludedCommandIds(), commandId);
}

// The cost is drawn only after weapon, owner and command have qualified. When MP falls short the
// answer is false but cost keeps the drawn number, so use it only on true.
bool CalcTables::TryMpCritical(const OwnedCharacter* owner, const MasterRecord* command, std::int32_t slot,
                               std::int32_t& cost) {
    cost = 0;
    if (!IsWeaponInHandOneOf(owner, MpCriticalWeaponIds(), slot))
        return false;
    // The weapon test above succeeds only with an owner, so the pointer can be used here without
    // another check.
    const auto& records = owner->LinkedRecords();
    const bool qualifies = owner->GetSavedIntB() != 0 ||
                           std::any_of(records.begin(), records.end(), [](const MasterRecord* record) {
                               return record != nullptr && (record->GetId() == kMpCriticalRecordA ||
                                                            record->GetId() == kMpCriticalRecordB);
                           });
    if (!qualifies)
        return false;
    if (command != nullptr && Contains(MpCriticalExcludedCommandIds(), command->GetId()))
        return false;
    cost = 10 + RandomUtil::RangeInclusive(10);
    const PartyMemberStatus* parameters = owner->GetParameters();
    return parameters != nullptr && parameters->GetCurrentMp() >= cost;
}

// Takes the hand number directly, and any value other than 1 or 2 answers false through
// IsItemInHand.
bool CalcTables::HoldsFixedItemInHand(const OwnedCharacter* owner, std::int32_t hand) {
    for (std::int32_t candidate : {kMpDrainWeaponId})
        if (IsItemInHand(owner, candidate, hand))
            return true;
    return false;
}

}  // namespace game
