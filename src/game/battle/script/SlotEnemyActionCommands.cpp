// The slot commands that pick the command a foe uses on its turn (at random, weighted, once, after a battle
// time), aim a command at the members the foe has marked, add conditions, cancel a foe's actions and keep
// the foe's script values (the scalar and the fifteen the tests read). Each answers 0.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotCommandSupport.h"
#include "game/core/log/Log.h"
#include "game/event/interpreter/FlowScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace slot_enemy {

using S = SlotCommandSupport;

// The sides of AddConditionToUnit.
constexpr std::int32_t kConditionOnParty = 1;
constexpr std::int32_t kConditionOnEnemy = 2;

const ScriptOperands& Operands(ScriptContext& context) {
    return context.GetInstructionOperands();
}

// The script-value index an instruction names: the operand when above 0, else 0.
std::int32_t ValueIndex(std::int32_t operand) {
    return operand > 0 ? operand : 0;
}

bool ClockReached(std::int32_t seconds) {
    // The bound is inclusive: with 30 the test passes from a clock of exactly 30.0 onwards.
    return BattleManager::Instance().GetBattleClock() >= static_cast<float>(seconds);
}

// The battle clock stops at 0 until other code clears the frozen flag.
void FreezeClock() {
    BattleManager& battle = BattleManager::Instance();
    // Timed commands call this once they have acted. With the clock back at 0, a test for any time
    // above 0 fails, so the same instruction does not fire again on the next pass.
    battle.SetClockFrozen(true);
    battle.ResetBattleTime();
}

// The random choice, once per instruction when `once`.
int ChooseAtRandom(ScriptContext& context, bool once) {
    SlotScriptContext& slot = S::Slot(context);
    // The program counter identifies the instruction, so two once-only instructions in one script
    // are tracked separately, even if they list the same commands.
    const std::int32_t pc = slot.GetPc();
    // This test precedes the behaviour lookup, so an instruction that is already done answers 0
    // without needing a foe on the slot.
    if (once && std::find(slot.DonePcs.begin(), slot.DonePcs.end(), pc) != slot.DonePcs.end())
        return 0;
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    // The behaviour must be waiting for a choice and not be locked, and the foe must have HP left.
    // A refusal here does not mark a once-only instruction as done, so it can still choose on a
    // later pass.
    if (!behaviour.IsChoicePending() || !S::HasHp(context) || behaviour.IsChoiceLocked())
        return 0;
    // No int operand and no weight: nothing to choose from, nothing is queued.
    const std::optional<std::int32_t> command = S::PickCommand(context, 0);
    if (!command)
        return 0;
    behaviour.ChooseCommand(*command, nullptr);
    // Recorded only after a command has been handed to the behaviour; recording it earlier would
    // use up the instruction on a pass that chose nothing.
    if (once)
        slot.DonePcs.push_back(pc);
    // The instruction's texts are kept under the chosen command id, where the reaction messages
    // look them up when that command is executed.
    S::KeepInstructionKeys(context, *command);
    return 0;
}

int ChooseCommandAtRandom(ScriptContext& context) {
    return ChooseAtRandom(context, false);
}

int ChooseCommandAtRandomOnce(ScriptContext& context) {
    return ChooseAtRandom(context, true);
}

int ChooseTimedCommand(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    // This gate asks for a pending turn, not a pending choice as the untimed draw does, and it
    // does not consult the choice lock.
    if (!behaviour.IsTurnPending() || !S::HasHp(context))
        return 0;
    if (!ClockReached(Operands(context).Int(0)))
        return 0;
    // Int 0 is the time: an unweighted draw runs over the candidates after it (weights stay indexed like the
    // ints, so a weight list places 0 for the time).
    const std::optional<std::int32_t> command = S::PickCommand(context, 1);
    if (!command)
        return 0;
    behaviour.ChooseTimedCommand(*command);
    S::KeepInstructionKeys(context, *command);
    // Reached only when a command was chosen; every earlier return leaves the clock running, so
    // the instruction can try again.
    FreezeClock();
    return 0;
}

int UseCommandOnMarkedParty(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsTurnPending())
        return 0;
    // Int 0 is the condition id that marks a member, int 1 the command to use. With no marked
    // member nothing is handed to the behaviour, and the script simply goes on.
    const S::UnitList marked = S::FindPartyMarkedBy(context, Operands(context).Int(0));
    if (!marked.empty())
        behaviour.UseCommandOn(Operands(context).Int(1), &marked, nullptr);
    return 0;
}

int AddConditionToUnit(ScriptContext& context) {
    const ScriptOperands& operands = Operands(context);
    // The operands are side, slot and condition key: 2, 3, 40 adds the condition with key 40 to
    // the foe on slot 3. The slot comes from the script, so the target need not be the script's
    // own foe.
    const std::int32_t slotNumber = operands.Int(1);
    BattleUnitStatus* status = nullptr;
    switch (operands.Int(0)) {
        case kConditionOnParty: {
            BattleUnit* member = S::PartyUnitOnSlot(slotNumber);
            status = member == nullptr ? nullptr : member->GetParameters();
            break;
        }
        case kConditionOnEnemy:
            status = S::Bridge().GetEnemyParameters(slotNumber);
            break;
        default:
            // ThrowMode does not return, so this case needs no break and status is not used after
            // an unknown side.
            S::ThrowMode(context, "AddConditionToUnit", slotNumber);
    }
    // Both sides meet here: a missing party member and an empty foe slot give the same exception,
    // before anything is added.
    if (status == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "AddConditionToUnit: no unit stands on slot {} of side {}", slotNumber, operands.Int(0)));
    BattleUtility::AddConditionByKey(status, operands.Int(2), false);
    return 0;
}

int CancelEnemyActions(ScriptContext& context) {
    // Int 0 is a foe slot number, which may differ from the script's own slot. An empty slot is
    // ignored rather than reported, so a script may cancel a foe that is already gone.
    if (BattleUnit* unit = S::Bridge().FindEnemyUnit(Operands(context).Int(0)))
        BattleUtility::CancelUnitActions(*unit, 0);
    return 0;
}

int IncrementScriptValue(ScriptContext& context) {
    BattleUnitStatus& status = S::RequireBoundObject(context, "IncrementScriptValue");
    // This is the single scalar value, held apart from the indexed values that SetScriptValueAt
    // and UpdateScriptValueAt write.
    status.SetStatusValueC(status.GetStatusValueC() + 1);
    return 0;
}

int SetScriptValue(ScriptContext& context) {
    S::RequireBoundObject(context, "SetScriptValue").SetStatusValueC(Operands(context).Int(0));
    return 0;
}

int SetScriptValueFromVariable(ScriptContext& context) {
    const ScriptOperands& operands = Operands(context);
    // The variable is read before the foe is looked up, and its value is copied into the scalar;
    // later changes to the variable do not reach the foe.
    const std::int32_t value = ScriptVariables::Instance().GetByName(operands.Text(0), operands.Int(0));
    S::RequireBoundObject(context, "SetScriptValueFromVariable").SetStatusValueC(value);
    return 0;
}

int SetScriptValueAt(ScriptContext& context) {
    const ScriptOperands& operands = Operands(context);
    S::RequireBoundObject(context, "SetScriptValueAt")
        .SetScriptValue(ValueIndex(operands.Int(0)), operands.Int(1));
    return 0;
}

int UpdateScriptValueAt(ScriptContext& context) {
    const ScriptOperands& operands = Operands(context);
    BattleUnitStatus& status = S::RequireBoundObject(context, "UpdateScriptValueAt");
    // The index is worked out once, so the value read and the value written are the same one. Text
    // 0 names the operation; the old value is its left operand and int 1 its right.
    const std::int32_t index = ValueIndex(operands.Int(0));
    status.SetScriptValue(index, FlowScriptCommands::EvaluateByName(status.GetScriptValue(index),
                                                                    operands.Int(1), operands.Text(0)));
    return 0;
}

int IncrementScriptValueAtTime(ScriptContext& context) {
    const ScriptOperands& operands = Operands(context);
    // The time test comes first, so before that time an empty slot causes no error.
    if (!ClockReached(operands.Int(0)))
        return 0;
    BattleUnitStatus& status = S::RequireBoundObject(context, "IncrementScriptValueAtTime");
    const std::int32_t index = operands.Int(1);
    status.SetScriptValue(index, status.GetScriptValue(index) + 1);
    // Without this the clock would stay past the limit, and each further pass would add another 1.
    FreezeClock();
    return 0;
}

int SetPhase(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    const ScriptOperands& operands = Operands(context);
    // The behaviour is reset and the log written only on a real change. Naming the current phase
    // again, or giving no operand, skips both.
    if (!operands.Ints.empty() && operands.Ints[0] != slot.Phase) {
        slot.Phase = operands.Ints[0];
        S::GetBoundBehaviour(context).ResetPhase(0);
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Battle: the foe in slot {}'s script enters phase {}",
                                          slot.GetSlotNumber(), slot.Phase));
    }
    // Runs even when the phase stays the same, so SetPhase also restarts the count that
    // PassTurnGate compares with the behaviour's turn number.
    slot.TurnCounter = 0;
    return 0;
}

int SetSecondStyleKeys(ScriptContext& context) {
    // The whole list is replaced, not extended; an instruction without texts clears it.
    S::Slot(context).SecondStyleKeys = Operands(context).Texts;
    return 0;
}

}  // namespace slot_enemy

// The quoted names are the table's keys, independent of the function names. They must be unique
// across all families sharing the table, as AddSlotCommand throws on a repeat.
void AddSlotEnemyActionCommands(EventScriptCommands::CommandTable& table) {
    using namespace slot_enemy;
    AddSlotCommand(table, "ChooseCommandAtRandom", &ChooseCommandAtRandom);
    AddSlotCommand(table, "ChooseCommandAtRandomOnce", &ChooseCommandAtRandomOnce);
    AddSlotCommand(table, "ChooseTimedCommand", &ChooseTimedCommand);
    AddSlotCommand(table, "UseCommandOnMarkedParty", &UseCommandOnMarkedParty);
    AddSlotCommand(table, "AddConditionToUnit", &AddConditionToUnit);
    AddSlotCommand(table, "CancelEnemyActions", &CancelEnemyActions);
    AddSlotCommand(table, "IncrementScriptValue", &IncrementScriptValue);
    AddSlotCommand(table, "SetScriptValue", &SetScriptValue);
    AddSlotCommand(table, "SetScriptValueFromVariable", &SetScriptValueFromVariable);
    AddSlotCommand(table, "SetScriptValueAt", &SetScriptValueAt);
    AddSlotCommand(table, "UpdateScriptValueAt", &UpdateScriptValueAt);
    AddSlotCommand(table, "IncrementScriptValueAtTime", &IncrementScriptValueAtTime);
    AddSlotCommand(table, "SetPhase", &SetPhase);
    AddSlotCommand(table, "SetSecondStyleKeys", &SetSecondStyleKeys);
}

}  // namespace game
