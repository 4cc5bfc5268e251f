#include "game/battle/script/SlotCommandTable.h"

#include "game/battle/script/SlotCommandSupport.h"
#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

void SlotCommandTable::Register() {
    EventScriptCommands::CommandTable& table = SlotScriptCommands::Table();
    if (!table.empty())
        return;
    // The families register in this fixed order; each new family takes its place in the sequence:
    // the shared message window, action choices, branches, battle tests, enemy actions and values, turn
    // flow and reaction messages, and bookkeeping, status and repeat commands.
    AddSlotBranchCommands(table);
    AddSlotBattleTestCommands(table);
    AddSlotBookkeepingCommands(table);
}

}  // namespace game
