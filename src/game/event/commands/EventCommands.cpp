#include "game/event/commands/EventCommands.h"

#include "engine/core/Errors.h"

namespace game {

const EventScriptCommands::CommandTable& EventCommands::Table() {
    // The handler families register here as they are written.
    static const EventScriptCommands::CommandTable table = [] {
        EventScriptCommands::CommandTable built;
        return built;
    }();
    return table;
}

void EventCommands::Register(EventScriptCommands::CommandTable& table, const std::string& name,
                             EventCommandFunc handler) {
    if (handler == nullptr)
        throw eng::ArgumentNullException("The script command '" + name + "' has no handler");
    if (!table.emplace(name, handler).second)
        throw eng::ArgumentException("The script command '" + name + "' is registered twice");
}

}  // namespace game
