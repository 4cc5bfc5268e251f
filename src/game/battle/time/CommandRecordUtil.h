#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;
class MasterRecord;
class OwnedCharacter;
class PartyConditionTables;

// Small battle rules over master records: a unit's default one-target action, a command's effect table, the
// effect of the held-input command, the records of a character's first two equipment slots and the reaction
// marks a party member's equipment grants. Commands are ability records (int 4 the kind, int 29 the effect
// set that is their effect table); effect tables are effect sets.
class CommandRecordUtil {
public:
    using Triple = std::array<std::int32_t, 3>;

    // The plain attack of the actor on the target: the command source with id 1 and the command it names,
    // one target, targeting one foe for a party actor (3) and one party member for a foe (1).
    static std::shared_ptr<BattleAction> CreateDefaultAction(BattleUnit* actor, BattleUnit* target,
                                                             std::int32_t actionKind);
    // Ints 1-3 and 5-7 of the command's effect set; a command whose effect set is missing is a
    // ScriptException naming the command and the effect set.
    static std::array<Triple, 2> GetEffectTable(const MasterRecord& command);
    // The effect set of the first command of kind 6 (the held input); null when there is none.
    static const MasterRecord* GetHeldCommandEffect();
    // The equipment record in slot 1 (2); null for an empty slot or an item without one.
    static const MasterRecord* GetSlotRecord1(const OwnedCharacter& character);
    static const MasterRecord* GetSlotRecord2(const OwnedCharacter& character);
    // Both hand slots hold equipment of class (int 3) 12 or 13.
    static bool HasTwoWeaponClasses(const OwnedCharacter& character);
    // The reaction marks of the member's equipment, in slot order: the equipment records' int 36, then the
    // extra records' int 29, leaving out 0. Empty for a unit without character.
    static std::vector<std::int32_t> GetEquipmentReactionIds(const BattleUnit& unit);
    // The candidates the unit is guarded against, in candidate order. For a party member: first it sheds
    // from its parameters' condition list every condition in one of the party condition tables' cleared
    // sets; then it is guarded by the id group of its character record's int 46, that of its progress value
    // in the tables and the ids the build variant's selector C adds for the character. For a foe with a
    // record: the group of its record's int 8. None for any other unit. A party member without character or
    // character record, or whose progress value the tables lack, is a NullReferenceException naming it.
    static std::vector<const MasterRecord*> FilterUnitConditions(
        const BattleUnit& unit, const std::vector<const MasterRecord*>& candidates);
    // The shedding step of FilterUnitConditions: each condition of the unit's list that a cleared set names
    // leaves the list (one entry per listed entry).
    static void ShedClearedConditions(const BattleUnit& unit, const PartyConditionTables& tables);

    static constexpr std::int32_t kHeldCommandKind = 6;
    static constexpr std::int32_t kTwoHandClassA = 12;
    static constexpr std::int32_t kTwoHandClassB = 13;
};

}  // namespace game
