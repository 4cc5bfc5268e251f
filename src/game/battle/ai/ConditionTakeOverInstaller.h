#pragma once

namespace game {

// Fills the condition behaviours' take-over (ConditionControlTakeOver) with this folder's behaviours: random
// attacks, the random pool, random commands (side 0), one use of a command on the unit itself
// (FixedActionBehaviour), the forced attacker on the unit's own side's terms (as the condition selector
// gives it), a transformation's form behaviour (SidePatternBehaviour for the form's monster record, handed to
// the unit's ConditionBehaviour616 too), the mode of the behaviour a transformed unit holds (its side
// flag) and condition 506's out-of-turn attacks (Condition506AiBehaviour). A take-over's end gives the unit
// what the conditions it still holds force (the hub's BattleUnitRuleHook::SelectForConditions), else its
// controller's own behaviour, so ending one take-over never ends another that still holds. A unit without an
// action controller is a NullReferenceException naming it. Start-up calls Register.
class ConditionTakeOverInstaller {
public:
    ConditionTakeOverInstaller() = delete;
    static void Register();
};

}  // namespace game
