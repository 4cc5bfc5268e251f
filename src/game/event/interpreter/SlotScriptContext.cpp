#include "game/event/interpreter/SlotScriptContext.h"

#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

void SlotScriptContext::Resume() {
    DonePcs.clear();
    ScriptContext::Resume();
}

std::optional<std::int32_t> SlotScriptContext::Execute() {
    static const DispatchTables tables{&BaseScriptCommands::Table(), &SlotScriptCommands::Table()};
    return Dispatch(tables);
}

}  // namespace game
