#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

class AbilityRecord;
class BattleScriptBridge;
class BattleUnit;
class BattleUnitStatus;
class EnemyBehaviourBase;
class ScriptContext;
class SlotScriptContext;
struct ScriptOperands;

// What every slot command shares: the slot context a handler runs in, what it is bound to (the behaviour and
// the battle status of the foe on slot number index + 1, asked of the running battle's script bridge on
// every use, so a slot whose foe was replaced acts on the new one), the operand pick, the message keys kept
// per command id, the turn gate and the mode error.
class SlotCommandSupport {
public:
    using UnitList = std::vector<BattleUnit*>;

    // The branch helpers: the jump to the target (0), or only when the test holds; the running instruction's
    // operands.
    static std::int32_t JumpTo(ScriptContext& context, std::int32_t target);
    static std::int32_t JumpWhen(ScriptContext& context, bool holds, std::int32_t target) {
        return holds ? JumpTo(context, target) : 0;
    }
    static const ScriptOperands& Operands(const ScriptContext& context);

    // The handler's context as a slot context; InvalidOperationException for any other context.
    static SlotScriptContext& Slot(ScriptContext& context);
    static std::int32_t GetSlotNumber(const ScriptContext& context);
    // The running battle's bridge; a ScriptException without a battle.
    static BattleScriptBridge& Bridge();
    // The behaviour of the foe on the context's slot: a ScriptException for an empty slot and for a foe
    // whose controller holds no enemy behaviour.
    static EnemyBehaviourBase& GetBoundBehaviour(ScriptContext& context);
    // The battle status of the foe on the context's slot; null for an empty slot.
    static BattleUnitStatus* GetBoundObject(ScriptContext& context);
    // The same, a NullReferenceException naming the command for an empty slot.
    static BattleUnitStatus& RequireBoundObject(ScriptContext& context, const char* command);
    // The foe on the context's slot; null for an empty slot.
    static BattleUnit* GetBoundUnit(ScriptContext& context);
    // Whether the context's foe has HP left (false for an empty slot).
    static bool HasHp(ScriptContext& context);
    // The party unit on the party slot; null when none stands there.
    static BattleUnit* PartyUnitOnSlot(std::int32_t slot);

    // Which int operand names the command: with float operands, a weighted draw over them (weight i
    // belongs to int operand i; a draw equal to their sum gives the final index); without, a uniform draw
    // over the int operands from `first` on. None when there is nothing to draw from.
    static std::optional<std::int32_t> PickOperandIndex(ScriptContext& context, std::int32_t first);
    // The int operand PickOperandIndex names; none as above.
    static std::optional<std::int32_t> PickCommand(ScriptContext& context, std::int32_t first);
    // ReactionKeys[commandId] = the keys (an empty list for null), replacing an earlier entry.
    static void SetReactionKeys(ScriptContext& context, std::int32_t commandId,
                                const std::vector<std::string>* keys);
    // SetReactionKeys with the current instruction's text operands.
    static void KeepInstructionKeys(ScriptContext& context, std::int32_t commandId);
    static bool IsPendingF(ScriptContext& context);

    // The turn gate of the turn-gated commands: true (the command acts) when the behaviour's turn number
    // equals TurnCounter; otherwise TurnCounter rises by one and the answer is false.
    static bool PassTurnGate(SlotScriptContext& context, EnemyBehaviourBase& behaviour);
    // The error of a mode operand out of its range, naming the context and the operand.
    [[noreturn]] static void ThrowMode(const ScriptContext& context, const char* command,
                                       std::int32_t operand);
    // The command record of the id; a ScriptException naming the id when there is none.
    static const AbilityRecord& RequireCommand(std::int32_t commandId);
    // Whether the command's target kind (int 18) is 5 (it aims by itself).
    static bool AimsByItself(const AbilityRecord& command);
    // Shows the reaction messages kept for the command being executed, one key a call: a key listed in
    // AfterActionKeys only when afterAction (the others only when not), through the shared message command
    // with operands of its own (style 2 for SecondStyleKeys, else 1). The queue is held while a list is
    // shown; after the final key the behaviour's action flags, the runner index and the hold are reset.
    // Answers the message command's result (1 while a message still shows), else 0.
    static std::int32_t ShowReactionMessages(ScriptContext& context, bool afterAction);
    // The party units carrying a condition behaviour of the condition id bound to the context's foe.
    static UnitList FindPartyMarkedBy(ScriptContext& context, std::int32_t conditionId);
};

// The slot table's families, each in its own file, registered in this order by SlotCommandTable.
void AddSlotBindingCommands(EventScriptCommands::CommandTable& table);
void AddSlotActionChoiceCommands(EventScriptCommands::CommandTable& table);
void AddSlotBranchCommands(EventScriptCommands::CommandTable& table);
void AddSlotBattleTestCommands(EventScriptCommands::CommandTable& table);
void AddSlotEnemyActionCommands(EventScriptCommands::CommandTable& table);
void AddSlotTurnFlowCommands(EventScriptCommands::CommandTable& table);
void AddSlotBookkeepingCommands(EventScriptCommands::CommandTable& table);

// Adds one slot command; a name registered twice is an InvalidOperationException.
void AddSlotCommand(EventScriptCommands::CommandTable& table, std::string_view name,
                    EventCommandFunc handler);

}  // namespace game
