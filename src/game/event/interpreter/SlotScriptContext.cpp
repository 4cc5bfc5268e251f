#include "game/event/interpreter/SlotScriptContext.h"

#include "game/event/interpreter/ScriptCommandTables.h"

namespace game {

std::optional<std::int32_t> SlotScriptContext::Execute() {
    return Dispatch({&BaseScriptCommands::Table(), &SlotScriptCommands::Table()});
}

}  // namespace game
