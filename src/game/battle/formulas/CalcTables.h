#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class BattleAction;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// The equipment rules the damage formulas consult and the id tables behind them: accessory multipliers and
// bonuses, the dice weapons, the draining, healing and MP-spending weapons. The fixed tables are the rules'
// own; the MP-critical weapons and their excluded commands, the row-exempt commands and the dice weapons'
// keys are game data (RuleDataTables sets 1 to 3, texts 1 and 2). The owner is the acting character (null
// for a foe); slots 1 and 2 are the hands, 5 and 6 the accessories. Missing owners, items and records count
// as no match; a rule never throws for them.
class CalcTables {
public:
    using IdList = std::vector<std::int32_t>;

    // The rule data's set and text numbers.
    static constexpr std::int32_t kMpCriticalWeaponSet = 1;
    static constexpr std::int32_t kMpCriticalExcludedCommandSet = 2;
    static constexpr std::int32_t kRowExemptCommandSet = 3;
    static constexpr std::int32_t kTwoDiceKeyText = 1;
    static constexpr std::int32_t kThreeDiceKeyText = 2;

    // The fixed ids.
    static constexpr std::int32_t kDrainWeaponId = 112;
    static constexpr std::int32_t kMpDrainWeaponId = 116;
    static constexpr std::int32_t kPairedWeaponId = 93;
    static constexpr std::int32_t kMpCriticalRecordA = 7;
    static constexpr std::int32_t kMpCriticalRecordB = 31;
    static constexpr std::int32_t kDoubleKindCommand = 16;
    static constexpr std::int32_t kDoubledWeaponKind = 6;
    static constexpr std::int32_t kDiceDamageCap = 9999;

    CalcTables() = delete;

    static const std::map<std::int32_t, IdList>& AccessoryMultiplierIds();
    static const std::map<std::int32_t, IdList>& AccessoryBonusIds();
    static const IdList& DefenseIgnoringItemIds();
    static const IdList& HealingWeaponIds();
    static const IdList& DrainExcludedCommandIds();
    static IdList MpCriticalWeaponIds();
    static IdList MpCriticalExcludedCommandIds();
    static IdList RowExemptCommandIds();

    // 1 + 0.25 x count for key 0 with a matching accessory, else 0; count is the matches either way.
    static float GetAccessoryBonus(std::int32_t key, const OwnedCharacter* owner, std::int32_t& count);
    // The multiplier of the key's accessories when one is worn and its rule holds; 0 otherwise.
    static float GetAccessoryMultiplier(std::int32_t key, const OwnedCharacter* owner);
    // Matches of the ids in the two accessory slots (an item counts once per matching id); 0 for no owner.
    static std::int32_t CountAccessoriesIn(const OwnedCharacter* owner, const IdList& ids);
    // 1.5 for multiplier kind 2, 3 for 3, else (and for no action) 1.
    static float GetActionKindMultiplier(const BattleAction* action);
    // 1 unless the running action's first command is of kind 16; then 2 for a weapon of kind 6 in the hand,
    // 1.5 for another weapon or none.
    static float GetWeaponKindMultiplier(std::int32_t slot);
    // Rolls the dice of a dice weapon in the hand: a pair of equal dice v gives v^(n+1), others their
    // product, times level x 2, at most 9999. The dice go to the battle's dice display. False, with damage
    // 0, for any other weapon.
    static bool TryRollDiceDamage(const OwnedCharacter* owner, std::int32_t slot, std::int32_t& damage);
    // What the dice give at the level (the roll's arithmetic alone).
    static std::int32_t DiceDamage(const std::vector<std::int32_t>& dice, std::int32_t level);
    static bool IsDrainAttack(const OwnedCharacter* owner, std::int32_t commandId, std::int32_t slot);
    // The item in the hand has the master id.
    static bool IsItemInHand(const OwnedCharacter* owner, std::int32_t masterId, std::int32_t slot);
    // The weapon record id of the item in the hand is one of the ids.
    static bool IsWeaponInHandOneOf(const OwnedCharacter* owner, const IdList& weaponIds, std::int32_t slot);
    static bool IsDefenseIgnoringItem(const OwnedItem* item);
    static bool IsRowExemptCommand(std::int32_t commandId);
    // A weapon command with a healing weapon in the hand heals instead of damaging.
    static bool IsHealingWeaponAttack(const OwnedCharacter* owner, const MasterRecord* command,
                                      std::int32_t slot);
    // An MP-paid critical: an MP-critical weapon in the hand, an owner that may use it, a command not
    // excluded, and MP for the cost drawn (10 to 20). Paying is the caller's step.
    static bool TryMpCritical(const OwnedCharacter* owner, const MasterRecord* command, std::int32_t slot,
                              std::int32_t& cost);
    // The MP-draining weapon (116) in the hand; the result appliers cancel some damage while it holds.
    static bool HoldsFixedItemInHand(const OwnedCharacter* owner, std::int32_t hand);

    // The item in the slot; null when the slot is empty or there is no owner.
    static const OwnedItem* ItemIn(const OwnedCharacter* owner, std::int32_t slot);
};

}  // namespace game
