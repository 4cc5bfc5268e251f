#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/interpreter/ScriptContext.h"

namespace game {

class AbilityRecord;
class BattleScriptBridge;
class BattleUnit;
class BattleUnitStatus;
class EnemyBehaviourBase;
class SlotScriptContext;

// What every slot command shares: the slot context a handler runs in, what it is bound to (the behaviour and
// the battle status of the foe on slot number index + 1, asked of the running battle's script bridge on
// every use, so a slot whose foe was replaced acts on the new one) and the mode error.
class SlotCommandSupport {
public:
    using UnitList = std::vector<BattleUnit*>;

    // The handler's context as a slot context; InvalidOperationException for any other context.
    static SlotScriptContext& Slot(ScriptContext& context);
    static std::int32_t GetSlotNumber(const ScriptContext& context) { return context.Index + 1; }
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

    // The error of a mode operand out of its range, naming the context and the operand.
    [[noreturn]] static void ThrowMode(const ScriptContext& context, const char* command,
                                       std::int32_t operand);
    // The command record of the id; a ScriptException naming the id when there is none.
    static const AbilityRecord& RequireCommand(std::int32_t commandId);
};

// The slot table's families, each in its own file, registered in a fixed order by SlotCommandTable.
void AddSlotBranchCommands(EventScriptCommands::CommandTable& table);
void AddSlotBattleTestCommands(EventScriptCommands::CommandTable& table);
void AddSlotBookkeepingCommands(EventScriptCommands::CommandTable& table);

// Adds one slot command; a name registered twice is an InvalidOperationException.
void AddSlotCommand(EventScriptCommands::CommandTable& table, std::string_view name,
                    EventCommandFunc handler);

}  // namespace game
