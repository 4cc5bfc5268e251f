#pragma once

#include <cstdint>

namespace game {

class BattleUnit;

// The battle's keeper of the units' conditions. So far what the behaviours ask of it: firing a unit's
// condition behaviours by trigger code and taking a condition off a unit. The condition behaviours
// themselves, adding conditions with their start effects and the per-frame update come with the condition
// behaviours.
class BattleConditionManager {
public:
    // The trigger code of a unit's turn.
    static constexpr std::int32_t kTurnTrigger = 20;

    // Runs the unit's condition behaviours whose condition's trigger code (int 7) is the code. A unit has no
    // condition behaviours yet, so nothing runs.
    void FireTrigger(BattleUnit& unit, std::int32_t triggerCode);
    // The first condition record, in table order, with the condition id: when the unit's condition list
    // holds that record, every copy of it leaves the list. A condition id without a record, or a unit
    // without parameters, changes nothing.
    void RemoveConditionIfHeld(BattleUnit& unit, std::int32_t conditionId);
    // Adds the first condition record, in table order, with the condition id to the unit's condition list
    // when the unit's status may receive it (BattleUnitStatus::CanReceiveCondition). A condition id without
    // a record, or a unit without parameters, changes nothing.
    void AddCondition(BattleUnit& unit, std::int32_t conditionId);
    // The time system's per-frame update of every unit's condition behaviours; nothing until they exist.
    void UpdateAllBehaviours() {}

    // The battle loop's calls, each changing nothing until the units have condition behaviours: the idle
    // tick's time step and turn-step notice, the per-frame refresh of the behaviours, an action submitted
    // (with its first command's kind, 11 without one) and the refresh after an action.
    void TickAll() {}
    void NotifyTurnStep() {}
    void RefreshAllBehaviours() {}
    void OnPartyActionSubmitted(BattleUnit* /*actor*/, std::int32_t /*code*/) {}
    void AfterActionRefresh() {}
};

}  // namespace game
