#include "game/event/commands/EventCommands.h"

#include "engine/core/Errors.h"

namespace game {

const EventCommands::CommandTable& EventCommands::Table() {
    // Built once: each command family adds its registrations, in this order.
    static const CommandTable table = [] {
        CommandTable built;
        RegisterPartyMembershipCommands(built);
        return built;
    }();
    return table;
}

void EventCommands::Register(CommandTable& table, const std::string& name, EventCommandFunc handler) {
    if (handler == nullptr)
        throw eng::ArgumentNullException("The script command '" + name + "' has no handler");
    if (!table.emplace(name, handler).second)
        throw eng::ArgumentException("The script command '" + name + "' is registered twice");
}

}  // namespace game
