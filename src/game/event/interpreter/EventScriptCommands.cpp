#include "game/event/interpreter/EventScriptCommands.h"

#include "engine/core/StaticReset.h"

namespace game {

namespace {
const EventScriptCommands::CommandTable*& Shared() {
    static const EventScriptCommands::CommandTable* table = nullptr;
    ENG_REGISTER_STATIC_RESET([] { table = nullptr; });
    return table;
}
}  // namespace

const EventScriptCommands::CommandTable* EventScriptCommands::SharedTable() {
    return Shared();
}

void EventScriptCommands::SetSharedTable(const CommandTable* table) {
    Shared() = table;
}

}  // namespace game
