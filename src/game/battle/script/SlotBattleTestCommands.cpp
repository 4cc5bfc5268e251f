// The slot scripts' battle tests: each looks at the foe's behaviour, the other foes, a unit's parameter or
// conditions, the foe's script values or the battle clock and jumps when the test holds (the instruction
// after the target runs next, in the same frame); a target outside the program is refused and the script
// goes on. A test gated on the foe's turn or counter request reads no operand while the gate is shut. Every
// command answers 0.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotCommandSupport.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/interpreter/FlowScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

using S = SlotCommandSupport;

// Answers one yes or no question per handler about the foe, its side, the party or the battle
// clock, and passes the target to JumpTo or JumpWhen when the answer is yes. The helpers at the
// top turn missing units, parameters or records into a plain no or 0, so most handlers need no
// null checks of their own. Nothing is stored here between calls. A handler that returns 0 early
// has not touched the cursor, and only JumpIfBattleTimeReached changes the battle itself, by
// stopping and resetting its clock.
struct SlotBattleTests : SlotCommandSupport {
    // A command whose effect set's first effect is this one makes its actor stand by.
    static constexpr std::int32_t kStandByEffect = 16;
    // The foe slot a missing foe's parameter test falls back on.
    static constexpr std::int32_t kFallbackSlot = 6;

    // The fourth reaction value: the id of the item that hit the foe most recently (0 for none).
    static std::int32_t ReactionValueD(ScriptContext& context) {
        const BattleUnit* unit = S::GetBoundUnit(context);
        // The cast gives null for a controller of another type as well as for no controller, and
        // both end in 0, the value for no item. An operand of 0 therefore matches such a foe too.
        const auto* controller =
            unit == nullptr ? nullptr : dynamic_cast<const EnemyAiController*>(unit->GetController());
        return controller == nullptr ? 0 : controller->GetRecentItemId();
    }
    // The unit the foe's components take as the other party of an exchange: no unit of this game has one.
    static const BattleUnit* CounterpartOf(const BattleUnit& /*unit*/) { return nullptr; }

    static BattleUnit& OwnUnit(ScriptContext& context, const char* command) {
        BattleUnit* unit = S::GetBoundUnit(context);
        if (unit == nullptr)
            throw eng::NullReferenceException(
                fmt::format("{}: no foe on slot {}", command, S::GetSlotNumber(context)));
        return *unit;
    }
    // A null unit and a unit without parameters count as not standing, so CountStanding can pass
    // list entries unchecked.
    static bool IsStanding(const BattleUnit* unit) {
        const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        return status != nullptr && !ConditionRules::IsDisabled(*status);
    }
    static std::int32_t CountStanding(const S::UnitList& units) {
        return static_cast<std::int32_t>(std::count_if(units.begin(), units.end(), &IsStanding));
    }

    // The stand-by test of a command record: its effect set (int 29) exists and its first effect is 16.
    static bool IsStandByCommand(const MasterRecord* command) {
        // Empty entries in an action's command list end here, so the any_of in JumpIfOthersStandBy
        // can hand over each pointer unchecked.
        if (command == nullptr)
            return false;
        const EffectSetRecord* set =
            RecordLookup::Find<EffectSetRecord>(command->GetInt(AbilityRecord::kEffectSetColumn));
        return set != nullptr && set->GetInt(1) == kStandByEffect;
    }
    // The action the unit has coming: the current one, its first in the normal line, or (with the gauge time
    // system) the one waiting for its gauge.
    static const BattleAction* PendingActionOf(const BattleUnit& unit) {
        BattleManager& battle = BattleManager::Instance();
        const BattleActionQueue& queue = battle.GetActionQueue();
        // The order decides when a unit has several actions: the current one wins over a queued
        // one, and the gauge system is asked last. The pointer returned is borrowed from the queue
        // or the time system, so use it at once and do not keep it.
        if (const BattleAction* current = queue.GetCurrentAction();
            current != nullptr && current->actor == &unit)
            return current;
        for (const auto& action : queue.GetNormalQueue())
            if (action != nullptr && action->actor == &unit)
                return action.get();
        if (const auto* gauges = dynamic_cast<const BattleTimeSystem*>(battle.GetBattleSystem()))
            return gauges->FindWaitingAction(unit);
        return nullptr;
    }

    // Jumps when no other foe still has to act: each other foe stands by, or cannot act; and the own foe may
    // act now.
    static std::int32_t JumpIfOthersStandBy(ScriptContext& context) {
        BattleScriptBridge& bridge = S::Bridge();
        const std::int32_t own = S::GetSlotNumber(context);
        // Foe slots run from 1 to 9, and those without parameters are passed over. A single foe
        // that neither stands by nor is unable to act ends the search without a jump; a foe alone
        // on its side gets through the whole loop.
        for (std::int32_t slot = 1; slot <= 9; ++slot) {
            if (slot == own)
                continue;
            const BattleUnitStatus* status = bridge.GetEnemyParameters(slot);
            if (status == nullptr)
                continue;
            const BattleUnit* unit = bridge.FindEnemyUnit(slot);
            const BattleAction* action = unit == nullptr ? nullptr : PendingActionOf(*unit);
            // One stand-by command among the action's commands is enough. A foe with no pending
            // action has not chosen to stand by, so it goes on to the IsUnableToAct test.
            if (action != nullptr && action->commands != nullptr &&
                std::any_of(action->commands->begin(), action->commands->end(), &IsStandByCommand))
                continue;
            if (BattleUtility::IsUnableToAct(status, nullptr))
                continue;
            return 0;
        }
        // Example: own slot 2, slot 4 standing by, slot 7 unable to act and the rest empty. The
        // loop finishes and MayUnitAct alone decides. If the own slot has no unit, that check is
        // skipped and the jump is taken.
        const BattleUnit* self = bridge.FindEnemyUnit(own);
        if (self != nullptr && !BattleActionQueue::MayUnitAct(self))
            return 0;
        return JumpTo(context, Operands(context).Int(0));
    }
    // Ints 0 picks the holder (0 the own foe, 1 a party slot, 2 a foe slot), 1 is the slot, 2 the
    // parameter's record id, 3 the limit and 4 the target.
    static std::int32_t JumpIfParameterAtMost(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const CharacterParameter* holder = nullptr;
        switch (operands.Int(0)) {
            case 0:
                holder = S::GetBoundObject(context);
                break;
            case 1:
                holder = S::Bridge().GetPartyParameters(operands.Int(1));
                if (holder == nullptr)
                    eng::Debug::LogWarning(
                        fmt::format("JumpIfParameterAtMost: nobody on party slot {}", operands.Int(1)));
                break;
            case 2:
                holder = S::Bridge().GetEnemyParameters(operands.Int(1));
                if (holder == nullptr) {
                    eng::Debug::LogWarning(
                        fmt::format("JumpIfParameterAtMost: no foe on slot {}; slot {} is read",
                                    operands.Int(1), kFallbackSlot));
                    // The fallback slot may be empty as well; holder then stays null and the check
                    // after the switch ends the command without a jump.
                    holder = S::Bridge().GetEnemyParameters(kFallbackSlot);
                }
                break;
            default:
                S::ThrowMode(context, "JumpIfParameterAtMost", operands.Int(1));
        }
        if (holder == nullptr)
            return 0;
        // The limit itself counts: with a limit of 30 a value of 30 jumps and 31 does not.
        const std::int32_t value = BattleUtility::GetParameterByRecord(*holder, operands.Int(2));
        return JumpWhen(context, value <= operands.Int(3), operands.Int(4));
    }
    // Ints 0 is the smallest number of standing members that jumps. With 3, a party of four with
    // one member disabled jumps and with two disabled does not.
    static std::int32_t JumpIfPartyStanding(ScriptContext& context) {
        if (!S::GetBoundBehaviour(context).IsTurnPending())
            return 0;
        const ScriptOperands& operands = Operands(context);
        return JumpWhen(context, CountStanding(S::Bridge().GetPartyUnits()) >= operands.Int(0),
                        operands.Int(1));
    }
    static std::int32_t JumpIfCounterSpecial(ScriptContext& context) {
        EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
        if (!behaviour.IsCounterPending() || !behaviour.IsCounterSpecial())
            return 0;
        return JumpTo(context, Operands(context).Int(0));
    }
    // Shared end of the reaction value tests: Ints 0 is the value to match exactly, Ints 1 the
    // target. No request is asked for, so the value is compared as it is at that moment.
    static std::int32_t JumpOnValue(ScriptContext& context, std::int32_t value) {
        const ScriptOperands& operands = Operands(context);
        return JumpWhen(context, value == operands.Int(0), operands.Int(1));
    }
    static std::int32_t JumpIfReactionValueA(ScriptContext& context) {
        return JumpOnValue(context, S::GetBoundBehaviour(context).GetReactionValueA());
    }
    static std::int32_t JumpIfReactionValueB(ScriptContext& context) {
        return JumpOnValue(context, S::GetBoundBehaviour(context).GetReactionValueB());
    }
    static std::int32_t JumpIfReactionValueC(ScriptContext& context) {
        return JumpOnValue(context, S::GetBoundBehaviour(context).GetReactionValueC());
    }
    static std::int32_t JumpIfReactionValueD(ScriptContext& context) {
        // The returned reference is dropped: unlike A to C, this value comes from the unit's
        // controller and not from the behaviour.
        S::GetBoundBehaviour(context);
        return JumpOnValue(context, ReactionValueD(context));
    }
    static std::int32_t JumpIfReactionIdListed(ScriptContext& context) {
        const std::vector<std::int32_t> ids = S::GetBoundBehaviour(context).GetReactionIdList();
        const ScriptOperands& operands = Operands(context);
        return JumpWhen(context, std::find(ids.begin(), ids.end(), operands.Int(0)) != ids.end(),
                        operands.Int(1));
    }
    static std::int32_t JumpIfCounterpartIs(ScriptContext& context) {
        if (!S::GetBoundBehaviour(context).IsCounterPending())
            return 0;
        const BattleUnit& self = OwnUnit(context, "JumpIfCounterpartIs");
        const ScriptOperands& operands = Operands(context);
        const CharacterParameter* selected = nullptr;
        if (operands.Int(0) == 1)
            selected = S::Bridge().GetPartyParameters(operands.Int(1));
        else if (operands.Int(0) == 2)
            selected = S::Bridge().GetEnemyParameters(operands.Int(1));
        else
            S::ThrowMode(context, "JumpIfCounterpartIs", operands.Int(0));
        // CounterpartOf answers null, so theirs is null too, and the test holds just when the
        // bridge gives no parameters for the chosen slot. It is the pointers that are compared,
        // not the contents.
        const BattleUnit* counterpart = CounterpartOf(self);
        const CharacterParameter* theirs = counterpart == nullptr ? nullptr : counterpart->GetParameters();
        return JumpWhen(context, selected == theirs, operands.Int(2));
    }
    // Once the battle clock has reached the seconds on the foe's turn: jumps, then freezes the clock at 0.
    static std::int32_t JumpIfBattleTimeReached(ScriptContext& context) {
        if (!S::GetBoundBehaviour(context).IsTurnPending())
            return 0;
        if (S::RequireBoundObject(context, "JumpIfBattleTimeReached").GetCurrentHp() <= 0)
            return 0;
        const ScriptOperands& operands = Operands(context);
        BattleManager& battle = BattleManager::Instance();
        // Reaching the exact time counts: with 30 seconds in Floats 0, a clock at 29.5 returns
        // here and one at 30 goes on.
        if (battle.GetBattleClock() < static_cast<float>(operands.Float(0)))
            return 0;
        // The answer of JumpTo is not looked at, so the clock is stopped and reset even when the
        // target was refused.
        JumpTo(context, operands.Int(0));
        // With the clock frozen at 0, the same test with a positive time does not hold again until
        // something sets the clock going.
        battle.SetClockFrozen(true);
        battle.ResetBattleTime();
        return 0;
    }
    static std::int32_t JumpIfOwnSlot(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        // Index counts from 0 while the operand counts from 1: the script with Index 4 jumps for
        // an operand of 5.
        return JumpWhen(context, context.Index + 1 == operands.Int(0), operands.Int(1));
    }
    static std::int32_t JumpIfUnitCountCompares(ScriptContext& context) {
        // Ints 0 is the side (1 party, 2 foes), 1 the number to compare with and 2 the target;
        // Texts 0 names the comparison. Only standing units are counted.
        const ScriptOperands& operands = Operands(context);
        S::UnitList units;
        if (operands.Int(0) == 1)
            units = S::Bridge().GetPartyUnits();
        else if (operands.Int(0) == 2)
            units = S::Bridge().GetEnemyUnits();
        else
            S::ThrowMode(context, "JumpIfUnitCountCompares", operands.Int(0));
        const std::int32_t count = CountStanding(units);
        return JumpWhen(context,
                        FlowScriptCommands::EvaluateByName(count, operands.Int(1), operands.Text(0)) == 1,
                        operands.Int(2));
    }
    static std::int32_t JumpIfUnitOutState(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const CharacterParameter* holder = nullptr;
        if (operands.Int(0) == 1)
            holder = S::Bridge().GetPartyParameters(operands.Int(1));
        else if (operands.Int(0) == 2)
            holder = S::Bridge().GetEnemyParameters(operands.Int(1));
        else
            S::ThrowMode(context, "JumpIfUnitOutState", operands.Int(0));
        if (holder == nullptr)
            throw eng::NullReferenceException(fmt::format("JumpIfUnitOutState: nobody on slot {} of side {}",
                                                          operands.Int(1), operands.Int(0)));
        // An Ints 3 of 2 asks for a disabled unit, any other value for one that is not. Comparing
        // the two flags covers both directions: a disabled unit jumps with 2 and not with 1, an
        // able one the other way round.
        const bool out = operands.Int(3) == 2;
        return JumpWhen(context, out == ConditionRules::IsDisabled(*holder), operands.Int(2));
    }
    static std::int32_t JumpIfScriptValueCompares(ScriptContext& context) {
        const ScriptOperands& operands = Operands(context);
        const BattleUnitStatus& status = S::RequireBoundObject(context, "JumpIfScriptValueCompares");
        // A negative index is read as 0, so it does not reach GetScriptValue.
        const std::int32_t index = operands.Int(0) > 0 ? operands.Int(0) : 0;
        const std::int32_t value = status.GetScriptValue(index);
        return JumpWhen(context,
                        FlowScriptCommands::EvaluateByName(value, operands.Int(1), operands.Text(0)) == 1,
                        operands.Int(2));
    }
    static std::int32_t JumpIfConditionActive(ScriptContext& context) {
        BattleUnitStatus* status = OwnUnit(context, "JumpIfConditionActive").GetParameters();
        if (status == nullptr)
            throw eng::NullReferenceException("JumpIfConditionActive: the foe has no parameters");
        const ScriptOperands& operands = Operands(context);
        // An id listed with a state other than 1 does not match. The loop returns on the first
        // match, so the cursor is moved at most once.
        for (const auto& [conditionId, state] : status->GetStatusAffinities())
            if (state == 1 && conditionId == operands.Int(0))
                return JumpTo(context, operands.Int(1));
        return 0;
    }
    // Jumps without a test. As the instruction after the target runs next, going back to
    // instruction 5 takes a target of 4.
    static std::int32_t Goto(ScriptContext& context) { return JumpTo(context, Operands(context).Int(0)); }
};

}  // namespace

// The strings are the names the handlers are filed under, so they have to agree with the names the
// scripts use; the C++ functions behind them can be renamed freely.
void AddSlotBattleTestCommands(EventScriptCommands::CommandTable& table) {
    using T = SlotBattleTests;
    AddSlotCommand(table, "JumpIfOthersStandBy", &T::JumpIfOthersStandBy);
    AddSlotCommand(table, "JumpIfParameterAtMost", &T::JumpIfParameterAtMost);
    AddSlotCommand(table, "JumpIfPartyStanding", &T::JumpIfPartyStanding);
    AddSlotCommand(table, "JumpIfCounterSpecial", &T::JumpIfCounterSpecial);
    AddSlotCommand(table, "JumpIfReactionValueA", &T::JumpIfReactionValueA);
    AddSlotCommand(table, "JumpIfReactionValueB", &T::JumpIfReactionValueB);
    AddSlotCommand(table, "JumpIfReactionValueC", &T::JumpIfReactionValueC);
    AddSlotCommand(table, "JumpIfReactionValueD", &T::JumpIfReactionValueD);
    AddSlotCommand(table, "JumpIfReactionIdListed", &T::JumpIfReactionIdListed);
    AddSlotCommand(table, "JumpIfCounterpartIs", &T::JumpIfCounterpartIs);
    AddSlotCommand(table, "JumpIfBattleTimeReached", &T::JumpIfBattleTimeReached);
    AddSlotCommand(table, "JumpIfOwnSlot", &T::JumpIfOwnSlot);
    AddSlotCommand(table, "JumpIfUnitCountCompares", &T::JumpIfUnitCountCompares);
    AddSlotCommand(table, "JumpIfUnitOutState", &T::JumpIfUnitOutState);
    AddSlotCommand(table, "JumpIfScriptValueCompares", &T::JumpIfScriptValueCompares);
    AddSlotCommand(table, "JumpIfConditionActive", &T::JumpIfConditionActive);
    AddSlotCommand(table, "Goto", &T::Goto);
}

}  // namespace game
