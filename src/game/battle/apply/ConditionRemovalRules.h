#pragma once

#include <cstdint>

namespace game {

class BasicActionResult;
class BattleFormulaRules;
class CharacterParameter;
class OwnedItem;

// What the two condition-removal handlers share. In build variant 6 a removal aimed at a target whose
// recovery works in reverse, of a condition of kind 5 (knocked out), is a deadly blow instead: damage equal
// to the target's maximum HP, past the damage cap. A removal otherwise takes the first record of the id off
// the target's list and tells the target's unit about it.
class ConditionRemovalRules {
public:
    // The record id of the guard entry that cancels every other guard of the deadly blow.
    static constexpr std::int32_t kMasterGuardKey = 100;
    // The used item whose blow strikes a foe even at HP 0.
    static constexpr std::int32_t kStrikingItemId = 10;
    // The command whose removals report no effect.
    static constexpr std::int32_t kSilentCommandId = 290;

    ConditionRemovalRules() = delete;

    // Whether the deadly case is possible at all for the target: variant 6, a running battle and a target
    // whose recovery works in reverse.
    static bool IsReversedTarget(const CharacterParameter* target);
    // Whether the condition record of the id has kind 5.
    static bool IsKnockOutRecord(std::int32_t recordId);
    static bool IsEnemyStatus(const CharacterParameter* parameters);
    static bool IsStrikingItem(const OwnedItem* extra);
    static std::int32_t GuardCode(const CharacterParameter& target, std::int32_t recordId);
    // The blow's result: the maximum HP as fixed damage, set again past the cap with its list kept.
    static void TakeDeadlyBlow(BattleFormulaRules& rules, const CharacterParameter& target,
                               BasicActionResult& result);
    // The blow applied: the result's whole value off the target's HP.
    static void ApplyDeadlyBlow(CharacterParameter& target, const BasicActionResult& result);
    // Whether the target's list holds a record of the id.
    static bool Holds(const CharacterParameter& target, std::int32_t recordId);
    // Takes the first record of the id off the target's list and tells the unit; nothing when none is held.
    static void RemoveFirst(CharacterParameter& target, std::int32_t recordId);
};

}  // namespace game
