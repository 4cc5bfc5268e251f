#pragma once

#include <cstdint>

#include "game/battle/formulas/CalcInfo.h"

namespace game {

class CharacterParameter;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// What the battle rules gather for one physical attack on one target, in the calculation's own order.
// Actor and target are required; everything else may be absent.
struct PhysicalAttackInput {
    // The attacker's parameters; a party member's are its PartyMemberStatus.
    CharacterParameter* actor = nullptr;
    CharacterParameter* target = nullptr;
    // The attacker's character data (its equipment); null for a unit without one.
    const OwnedCharacter* actorOwner = nullptr;
    // The target's character data; not read by the physical attack.
    const OwnedCharacter* targetOwner = nullptr;
    CalcInfo calcInfo;
    const MasterRecord* command = nullptr;
    // The item the command uses.
    const OwnedItem* item = nullptr;
    // Armour 115 in one of the target's accessory slots.
    bool targetHitDown = false;
    // The weapon record in the acting hand is 30 (damage by the attacker's HP) or 11 (by its lost HP).
    bool hpScalingWeapon = false;
    bool lostHpWeapon = false;
    // 1 the front row (the default), 2 the back row.
    std::int32_t actorRow = 1;
    std::int32_t targetRow = 1;
    bool flagA = false;
    bool flagB = false;
    // The attacker's conditions pass the rules' row-exemption test.
    bool actorRowExempt = false;
    // The command's kind (its int 4).
    std::int32_t commandKind = 0;
    // A hand item ignores rows, the item is an item attack, or the command kind is 602.
    bool ignoresRows = false;
    // The command's int 21: the attribute group (RecordGroups::CollectPairIdsD).
    std::int32_t attributeGroup = 0;
    float damageScale = 1.0f;
    bool defenseIgnoringItem = false;
    // The action's number of targets for commands of multi-target kinds, else 1.
    std::int32_t targetCount = 1;
    // The item is of kind 1 with its use flag (int 17) set.
    bool itemAttack = false;
    // The action suppresses the weapon's elements.
    bool noWeaponElements = false;
};

}  // namespace game
