#include "game/event/commands/EventCommands.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"

namespace game {

EventCommands::CommandTable& EventCommands::BuiltTable() {
    // Built once: each command family of this folder adds its registrations, in this order; the families
    // of higher areas come with AddFamily.
    static CommandTable table = [] {
        CommandTable built;
        RegisterPartyMembershipCommands(built);
        RegisterPartyGroupingCommands(built);
        RegisterCharacterCareCommands(built);
        RegisterCountdownCommands(built);
        RegisterBindListCommands(built);
        RegisterLayerShiftCommands(built);
        RegisterLayerCueCommands(built);
        RegisterSplitPartyCommands(built);
        RegisterPartyStashCommands(built);
        RegisterSceneCommands(built);
        RegisterScrollPanelCommands(built);
        RegisterPerformanceCommands(built);
        RegisterSequenceCommands(built);
        RegisterFlightCommands(built);
        RegisterSceneDataCommands(built);
        RegisterGuideViewCommands(built);
        RegisterObjectTintCommands(built);
        RegisterFieldViewColourCommands(built);
        return built;
    }();
    return table;
}

const EventCommands::CommandTable& EventCommands::Table() {
    return BuiltTable();
}

void EventCommands::AddFamily(FamilyRegistrar registrar) {
    if (registrar == nullptr)
        throw eng::ArgumentNullException("EventCommands::AddFamily: no registrar");
    // The table lives for the whole run: a family added once stays (a second add changes nothing).
    static std::vector<FamilyRegistrar> added;
    if (std::find(added.begin(), added.end(), registrar) != added.end())
        return;
    registrar(BuiltTable());
    added.push_back(registrar);
}

void EventCommands::Register(CommandTable& table, const std::string& name, EventCommandFunc handler) {
    if (handler == nullptr)
        throw eng::ArgumentNullException("The script command '" + name + "' has no handler");
    if (!table.emplace(name, handler).second)
        throw eng::ArgumentException("The script command '" + name + "' is registered twice");
}

}  // namespace game
