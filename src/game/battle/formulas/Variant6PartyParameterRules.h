#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/hooks/RulesProviderA.h"

namespace game {

class BattleUnit;
class EquipmentRecord;
class OwnedCharacter;

// Build variant 6's rules of a party member's raw equipment values, installed in the hub's RulesProviderA
// slot. The parameter getters ask it per striking hand (the context is the hand, 1 or 2): the hand's attack
// power (GetBonus10For), its element list (GetListAFor) and the kinds it is strong against (GetListCFor);
// the overall attack (the one the menus show and compare) adds the power of both hands (GetBonus10).
// Every other answer is the slot's neutral one, but for the natural hit rate, which stays the game
// constant's as without a variant's rules. The remaining operations are the per-hand and per-slot rules
// those answers are made of.
//
// The condition-601 rule: while a character holds condition 601 every positive equipment value counts as 1,
// except on the special ids (the reversed items), which count as 1 only while it does not hold it; values
// of 0 or below count as they are. Missing characters, items and records count as no equipment.
class Variant6PartyParameterRules final : public RulesProviderA {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kReversingCondition = 601;
    static constexpr std::array<std::int32_t, 1> kSpecialWeaponIds{38};
    // Armour that follows the reversed rule (none of the sample game's armour is among them).
    static constexpr std::array<std::int32_t, 3> kSpecialArmourIds{240, 241, 242};
    static constexpr std::int32_t kMarkerAccessoryId = 124;
    static constexpr std::int32_t kFirstHand = 1;
    static constexpr std::int32_t kSecondHand = 2;
    static constexpr std::int32_t kFirstAccessorySlot = 5;
    static constexpr std::int32_t kSecondAccessorySlot = 6;

    std::int32_t VariantId() const override { return kVariantId; }

    // --- the slot's operations --------------------------------------------------------------------------
    std::int32_t GetBase16(const OwnedCharacter* owner) const override;
    std::int32_t GetBonus10(const BonusSetTable& sets, const OwnedCharacter* owner) const override;
    std::int32_t GetBonus10For(const BonusSetTable& sets, const OwnedCharacter* owner,
                               std::int32_t hand) const override;
    IdList GetListAFor(const BonusSetTable& sets, const OwnedCharacter* owner,
                       std::int32_t hand) const override;
    IdList GetListCFor(const BonusSetTable& sets, const OwnedCharacter* owner,
                       std::int32_t hand) const override;

    // --- the rules they are made of ---------------------------------------------------------------------
    // One item value under the condition-601 rule.
    static std::int32_t Contribution(std::int32_t value, bool special, bool holds601);
    // Weapon int 8 of hands 1 and 2, each by the rule with the special weapons.
    static std::int32_t GetWeaponPowerSum(const OwnedCharacter* character);
    // Weapon int 8 of the hand by the same rule; 0 without a weapon.
    static std::int32_t GetWeaponPowerForHand(const OwnedCharacter* character, std::int32_t hand);
    // The weapon the hand strikes with: while the battle's current action is the character's own basic
    // attack (command 1) with its third special flag set, the weapon of the form its unit's look-change
    // behaviour holds (MapUnitToWeaponId), when that weapon exists; otherwise the weapon record of the item
    // in slot 1 (hand 1) or slot 2 (any other hand). Null for none.
    static const EquipmentRecord* GetWeaponRecordForHand(const OwnedCharacter* character, std::int32_t hand);
    // The weapon id of the form value of the unit's first look-change behaviour, from the run's form table;
    // 0 when there is no such behaviour, no run context or no entry.
    static std::int32_t MapUnitToWeaponId(const BattleUnit* unit);
    // Weapon ints 10 and 31 of the hand; 0 without a weapon.
    static std::int32_t GetWeaponValue10(const OwnedCharacter* character, std::int32_t hand);
    static std::int32_t GetWeaponValue31(const OwnedCharacter* character, std::int32_t hand);
    // Armour int 5 over slots 1 to 6, each by the rule with the special armour.
    static std::int32_t GetArmourValueSum(const OwnedCharacter* character);
    // The armour of the item in slot 5 or 6 is the marker accessory.
    static bool HasMarkerAccessory(const OwnedCharacter* character);
    // The hand's weapon element (int 4) when it is not 0; empty without a weapon.
    static IdList GetWeaponElements(const OwnedCharacter* character, std::int32_t hand);
    // The kinds the hand's weapon is strong against (MenuCommandRules::GetRecordIdList, list 1); empty
    // without one.
    static IdList GetWeaponKindList(const OwnedCharacter* character, std::int32_t hand);
};

}  // namespace game
