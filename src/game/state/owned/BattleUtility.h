#pragma once

#include <cstdint>
#include <vector>

namespace game {

class CharacterParameter;
class ConditionRecord;

// Helper functions of the battle code: the condition-list tests the unit statuses use and the low-HP state.
class BattleUtility {
public:
    using ConditionList = std::vector<const ConditionRecord*>;

    // Game-constant key of the low-HP divisor N: HP at or below max / N is critical.
    static constexpr const char* kLowHpDivisorKey = "LowHpDivisor";
    // The condition id (int 1) of the low-HP condition.
    static constexpr std::int32_t kLowHpConditionId = 4;

    BattleUtility() = delete;

    // Whether the list holds a record whose condition id (int 1) is the id.
    static bool HasCondition(const ConditionList& conditions, std::int32_t conditionId);
    // Whether the record may join the list: it is not in it yet (the same record object), or it stacks
    // (int 4 is 1).
    static bool CanAddEffect(const ConditionList& conditions, const ConditionRecord* record);

    // The first condition record, in table order, whose condition id is the low-HP one; null when there is
    // none or master data has not loaded.
    static const ConditionRecord* FindLowHpCondition();
    // Brings the low-HP condition in line with HP: added (once) when HP / maximum HP is at or below 1 / N,
    // otherwise its first copy is removed. A fallen unit (HP 0 or less) keeps its conditions as they are, and
    // so does every unit while N is not a positive number (no threshold can be drawn).
    static void UpdateLowHpCondition(CharacterParameter& parameters);
};

}  // namespace game
