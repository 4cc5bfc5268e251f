#pragma once

#include <cstdint>

namespace eng {
class Object;
}

namespace game {

class BattleUnit;
class BattleUnitView;

// The condition mark of a unit's view: the behaviours that show their condition on the unit name it at their
// start and clear it (id 0) at their end. The view is handed the unit's condition list with the id.
class ConditionMark {
public:
    ConditionMark() = delete;
    // Nothing without a unit or without a unit view (a unit the battle has not drawn yet).
    static void Show(BattleUnit* unit, std::int32_t conditionId);
};

}  // namespace game
