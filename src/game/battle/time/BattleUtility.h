#pragma once

#include <cstdint>
#include <vector>

namespace game {

class ConditionRecord;

// Helper functions of the battle code. So far the two condition-list tests the unit statuses use.
class BattleUtility {
public:
    using ConditionList = std::vector<const ConditionRecord*>;

    BattleUtility() = delete;

    // Whether the list holds a record whose condition id (int 1) is the id.
    static bool HasCondition(const ConditionList& conditions, std::int32_t conditionId);
    // Whether the record may join the list: it is not in it yet (the same record object), or it stacks
    // (int 4 is 1).
    static bool CanAddEffect(const ConditionList& conditions, const ConditionRecord* record);
};

}  // namespace game
