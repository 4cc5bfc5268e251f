#include "game/battle/script/SlotCommandTable.h"

#include "game/battle/script/SlotCommandSupport.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

// The message-window commands the slot table shares with the main table, under the same names.
void AddSlotBindingCommands(EventScriptCommands::CommandTable& table) {
    using M = MessageScriptCommands;
    AddSlotCommand(table, M::kShowMessageCommand, &M::ShowMessage);
    AddSlotCommand(table, M::kCloseMessageCommand, &M::CloseMessage);
}

void SlotCommandTable::Register() {
    EventScriptCommands::CommandTable& table = SlotScriptCommands::Table();
    if (!table.empty())
        return;
    // The families register in this fixed order; each new family takes its place in the sequence:
    // the shared message window, action choices, branches, battle tests, enemy actions and values, turn
    // flow and reaction messages, and bookkeeping, status and repeat commands.
    AddSlotBindingCommands(table);
    AddSlotActionChoiceCommands(table);
    AddSlotBranchCommands(table);
    AddSlotBattleTestCommands(table);
    AddSlotEnemyActionCommands(table);
    AddSlotTurnFlowCommands(table);
    AddSlotBookkeepingCommands(table);
}

}  // namespace game
