#include "game/event/interpreter/SlotScriptContext.h"

#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

void SlotScriptContext::Resume() {
    DonePcs.clear();
    ScriptContext::Resume();
}

const ScriptContext::DispatchTables& SlotScriptContext::CommandTables() const {
    static const DispatchTables tables{&BaseScriptCommands::Table(), &SlotScriptCommands::Table()};
    return tables;
}

}  // namespace game
