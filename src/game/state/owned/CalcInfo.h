#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace game {

class MasterRecord;
class OwnedCharacter;

// The description of an attack that each calculation gets a copy of, filled by the battle helpers
// (BattleUtility::BuildCalcInfo) and completed by the variant's formula rules. The physical attack reads only
// the attack kind (for its trace) and the certain-hit bonus; the ability formula the target count and the
// attack kind; the battle formula rules the record. The other fields are carried, in their order, for the
// calculations that read them.
struct CalcInfo {
    // The command record the calculation is for (the action's source record for an action's target).
    const MasterRecord* command = nullptr;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    // The record held in the character's equipment slot 1 (the battle's registered entries are matched
    // against its id); none without a character.
    const MasterRecord* record = nullptr;
    // Two records the variant looks up for the character; none unless it names them.
    const MasterRecord* lookupRecordA = nullptr;
    const MasterRecord* lookupRecordB = nullptr;
    // The amount: the number of targets the ability formula splits over outside a battle.
    std::int32_t targetCount = 0;
    // A kind number of the attack: the first command's int 18, or the used item's int 9.
    std::int32_t attackKind = 0;
    // The character's rule values (kRuleValueA/B: its job level; kTableValueA/B: its table values of keys 10
    // and 11), the two caller values and the first command's ints 34 to 36.
    static constexpr std::size_t kRuleValueA = 0;
    static constexpr std::size_t kRuleValueB = 1;
    static constexpr std::size_t kTableValueA = 2;
    static constexpr std::size_t kTableValueB = 3;
    static constexpr std::size_t kCallerValueA = 4;
    static constexpr std::size_t kCallerValueB = 5;
    static constexpr std::size_t kCommandColumns = 6;
    std::array<std::int32_t, 12> values{};
    // A copy of the acting character, the target's character and a further record (a foe target's
    // monster record).
    std::shared_ptr<const OwnedCharacter> character;
    const OwnedCharacter* extra = nullptr;
    const MasterRecord* secondExtra = nullptr;
    // A certain hit that also deals x 1.5 damage: the flank flag of a blow from behind.
    bool certainHitBonus = false;
    // Whether the actor strikes with its own class (BattleActionRules::UsesOwnClass); the hook-driven
    // applier sets it for the variant's formulas.
    bool usesOwnClass = true;
};

}  // namespace game
