/*
 * Event commands that send the party to another map, and a few that work on the stored locations
 * and the field's mode. A transfer first makes sure a handler is there, then reads its operands,
 * builds a load request or looks up the map's record, and passes that to the handler. It then sets
 * the end kind and returns 2. Checks that can fail come before steps that change state, so a bad
 * map id does not leave a pending event or a lost stored location behind. The other commands
 * return 0 and set no end kind.
 */
#include "game/event/commands/MapTransferCommands.h"

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/events/LocationService.h"
#include "game/field/events/MapTransferHandler.h"
#include "game/field/events/StoredLocationList.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

// The helpers from here on turn a missing service into a ScriptException that names the command,
// so the commands can work with references and need no null checks.
MapTransferHandler& RequireTransferHandler(const char* command) {
    MapTransferHandler* handler = EventCommandSeams::Current().TransferHandler();
    if (handler == nullptr)
        throw ScriptException(fmt::format("{}: no field takes a map transfer", command));
    return *handler;
}

IEventScriptProvider& RequireScriptProvider(const char* command) {
    IEventScriptProvider* scripts = EventCommandSeams::Current().ScriptProvider();
    if (scripts == nullptr)
        throw ScriptException(fmt::format("{}: no field answers the script provider's questions", command));
    return *scripts;
}

StoredLocationList& RequireStoredLocations(const char* command) {
    // Goes through RequireScriptProvider, so a missing field and a field without a list give two
    // different messages.
    StoredLocationList* list = RequireScriptProvider(command).GetStoredLocations();
    if (list == nullptr)
        throw ScriptException(fmt::format("{}: the field keeps no stored locations", command));
    return *list;
}

// The map's record; ScriptException naming the id when the map table has none.
const LocationRecord& RequireMapRecord(const char* command, std::int32_t mapId) {
    const LocationRecord* record = RecordLookup::Find<LocationRecord>(mapId);
    if (record == nullptr)
        throw ScriptException(fmt::format("{}: the map {} has no map record", command, mapId));
    return *record;
}

// Texts 0, the event the field runs after the move; empty when there is none.
std::string PendingEventOperand(const ScriptOperands& operands) {
    return operands.Texts.empty() ? std::string() : operands.Texts[0];
}

// Sets the pending event (nothing for an empty name). ScriptException when one is already pending, or when
// there is no event manager to keep it.
void SetPendingEventOf(const char* command, const std::string& name) {
    if (name.empty())
        return;
    // Looked up only when there is a name, so a transfer without an event works without an event
    // manager.
    IFieldEventManager* manager = FieldEventSeams::Current().manager;
    if (manager == nullptr)
        throw ScriptException(fmt::format("{}: no event manager keeps the event '{}'", command, name));
    manager->SetPendingEvent(name);
}

// A map load request by map id; a map whose records the request cannot read (its group, its area) is a
// ScriptException naming the problem.
MapLoadRequest MakeTransferRequest(const char* command, std::int32_t mapId, std::int32_t entrance,
                                   std::int32_t arrivalMode) {
    MapLoadRequest request;
    try {
        // The failure is rethrown with the command and map id, which the inner error need not
        // contain.
        request.SetDestination(mapId, entrance, arrivalMode);
    } catch (const eng::Exception& error) {
        throw ScriptException(
            fmt::format("{}: the map {} cannot be requested: {}", command, mapId, error.what()));
    }
    return request;
}

// The transfer to a map record: its record first (ScriptException, nothing else done, for a map without
// one), then the pending event; the default object takes the place and layer of object 0, and the callback
// hands the record to the handler.
void PrepareMapTransfer(const char* command, std::int32_t mapId, const std::string& pending,
                        const std::function<void(const LocationRecord&)>& callback) {
    const LocationRecord& record = RequireMapRecord(command, mapId);
    SetPendingEventOf(command, pending);
    // This step is optional: with no object provider, or with either object missing, the transfer
    // goes ahead and the default object stays where it is.
    if (IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider()) {
        eng::GameObject* anchor = objects->GetObject(0);
        eng::GameObject* shown = objects->GetDefaultObject();
        if (anchor != nullptr && shown != nullptr) {
            shown->transform()->set_localPosition(anchor->transform()->localPosition());
            shown->set_layer(anchor->layer());
        }
    }
    // Runs last and before this function returns, so an error above means nothing was requested,
    // and callbacks may capture the caller's locals by reference.
    callback(record);
}

}  // namespace

std::int32_t MapTransferCommands::TransferToMap(ScriptContext& context) {
    MapTransferHandler& handler = RequireTransferHandler("TransferToMap");
    // Returns before any operand is read, with no request made, no pending event and no end kind
    // set.
    if (!EventCommandSeams::Current().MapReady())
        return 3;
    GuardScriptCommand(context, "TransferToMap", [&context, &handler] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::string pending = PendingEventOperand(operands);
        const std::int32_t mapId = operands.Int(0);
        const std::int32_t entrance = operands.Int(1);
        // Any value other than 0 counts as set, so an operand of 5 reaches the request as arrival
        // mode 1.
        const bool arrival = operands.Int(2) != 0;
        const bool flagA = operands.Int(3) != 0;
        const bool flagB = operands.Int(4) != 0;
        // Called only for its exception; the record itself is not needed, as the request is made
        // from the id.
        RequireMapRecord("TransferToMap", mapId);
        const MapLoadRequest request = MakeTransferRequest("TransferToMap", mapId, entrance, arrival ? 1 : 0);
        // Set after the request is built, so a map that cannot be requested leaves no event
        // pending.
        SetPendingEventOf("TransferToMap", pending);
        handler.RequestTransfer(request, flagA, flagB);
    });
    // kEndById goes with the transfers requested by map id; those that hand over a record use
    // kEndToRecord.
    EventCommandSeams::Current().SetEndKind(kEndById);
    return 2;
}

std::int32_t MapTransferCommands::TransferToMapPosition(ScriptContext& context) {
    MapTransferHandler& handler = RequireTransferHandler("TransferToMapPosition");
    GuardScriptCommand(context, "TransferToMapPosition", [&context, &handler] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t mapId = operands.Int(0);
        std::int32_t x = operands.Int(1);
        std::int32_t y = operands.Int(2);
        RequireScriptProvider("TransferToMapPosition").ToMapCell(x, y);
        // Built after ToMapCell has had x and y, so the cell holds the values that call leaves in
        // them.
        const eng::Vector2 cell{static_cast<float>(x), static_cast<float>(y)};
        PrepareMapTransfer("TransferToMapPosition", mapId, PendingEventOperand(operands),
                           [&handler, cell](const LocationRecord& record) {
                               handler.RequestTransferToPosition(record, cell, false);
                           });
    });
    EventCommandSeams::Current().SetEndKind(kEndToRecord);
    return 2;
}

std::int32_t MapTransferCommands::TransferToRandomMap(ScriptContext& context) {
    MapTransferHandler& handler = RequireTransferHandler("TransferToRandomMap");
    // Drawn once and captured by value below, so the record lookup and the request use the same
    // map.
    const std::int32_t mapId = PickCandidateOperand(context);
    GuardScriptCommand(context, "TransferToRandomMap", [&context, &handler, mapId] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const CurrentFieldLocation location =
            RequireScriptProvider("TransferToRandomMap").GetCurrentLocation();
        // Operand 4 is no map candidate but an extra value for the handler; a list of four or
        // fewer ints gives 0.
        const std::int32_t extra = operands.Ints.size() > 4 ? operands.Ints[4] : 0;
        // The current location's value counts only when it is marked as present; otherwise 0 is
        // sent.
        const std::int32_t value = location.hasValue != 0 ? location.value : 0;
        PrepareMapTransfer("TransferToRandomMap", mapId, PendingEventOperand(operands),
                           [&handler, value, extra](const LocationRecord& record) {
                               handler.RequestTransferToLocation(record, false, value, extra, false);
                           });
    });
    EventCommandSeams::Current().SetEndKind(kEndToRecord);
    return 2;
}

// Collects the positions of the operands that name a map, then draws one. Ints 12, 0, 30, 0, 7
// give positions 0 and 2, as zeros and position 4 are left out; drawing 1 picks position 2 and
// returns 30. An id given twice is a candidate twice.
std::int32_t MapTransferCommands::PickCandidateOperand(ScriptContext& context) {
    const std::vector<std::int32_t>& ints = context.GetInstructionOperands().Ints;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < ints.size(); ++i)
        if (i != 4 && ints[i] != 0)
            candidates.push_back(i);
    if (candidates.empty()) {
        // With no candidate, another command from the shared table supplies the map. The message
        // is built up front because a missing table and a missing command report the same thing.
        const EventScriptCommands::CommandTable* shared = EventScriptCommands::SharedTable();
        const std::string missing =
            fmt::format("TransferToRandomMap: no operand names a map and the command table has no '{}'",
                        kFallbackMapCommand);
        if (shared == nullptr)
            throw ScriptException(missing);
        const auto fallback = shared->find(kFallbackMapCommand);
        if (fallback == shared->end())
            throw ScriptException(missing);
        // The handler's return value is used as a map id here, not as a result code; the record
        // lookup in PrepareMapTransfer then checks it like any other id.
        return fallback->second(context);
    }
    // The draw indexes the candidates, so it has to stay below their count; the list is known not
    // to be empty at this point.
    const int drawn = eng::Random::Range(0, static_cast<int>(candidates.size()));
    return ints[candidates[static_cast<std::size_t>(drawn)]];
}

// Operand 0 chooses the target: nonzero goes to the origin and leaves the list alone, 0 goes to
// the newest stored location and uses it up.
std::int32_t MapTransferCommands::TransferToStoredLocation(ScriptContext& context) {
    MapTransferHandler& handler = RequireTransferHandler("TransferToStoredLocation");
    GuardScriptCommand(context, "TransferToStoredLocation", [&context, &handler] {
        const bool origin = context.GetInstructionOperands().Int(0) != 0;
        StoredLocationList& list = RequireStoredLocations("TransferToStoredLocation");
        // Relies on index 0 being the entry that RemoveNewest drops; if the two differed, the
        // wrong location would be lost.
        const StoredLocation location = origin ? list.GetOrigin() : list.GetAt(0);
        const MapLoadRequest request =
            MakeTransferRequest("TransferToStoredLocation", location.mapId, location.entrance, 0);
        // Taken off only once the request stands: a location that cannot be requested stays stored.
        if (!origin)
            list.RemoveNewest();
        handler.RequestTransfer(request, false, false);
    });
    EventCommandSeams::Current().SetEndKind(kEndById);
    return 2;
}

// Gives up the newest stored location without going there, and the script carries on.
std::int32_t MapTransferCommands::DropStoredLocation(ScriptContext& /*context*/) {
    RequireStoredLocations("DropStoredLocation").RemoveNewest();
    return 0;
}

std::int32_t MapTransferCommands::CallLocationService(ScriptContext& context) {
    GuardScriptCommand(context, "CallLocationService", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t a = operands.Int(0);
        const std::int32_t b = operands.Int(1);
        const std::int32_t c = operands.Int(2);
        const std::int32_t d = operands.Int(3);
        // Operands 2 and 3 are checked before the service or the list is touched; operands 0 and 1
        // may be 0.
        if (c == 0)
            throw ScriptException("CallLocationService: int operand 2 must not be 0");
        if (d == 0)
            throw ScriptException("CallLocationService: int operand 3 must not be 0");
        // The order changes on the way: operands 5, 6, 1, 2 arrive as 1, 2, 5, 6.
        LocationService::Instance().Handle(RequireStoredLocations("CallLocationService"), c, d, a, b);
    });
    return 0;
}

std::int32_t MapTransferCommands::SetFieldMode(ScriptContext& context) {
    const std::int32_t mode = GuardScriptCommand(
        context, "SetFieldMode", [&context] { return context.GetInstructionOperands().Int(0); });
    // The operand works as a switch: 0 gives mode 0 and any other value, 1 included, gives mode 2.
    RequireScriptProvider("SetFieldMode").SetFieldMode(mode != 0 ? 2 : 0);
    return 0;
}

}  // namespace game
