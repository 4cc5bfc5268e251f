#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's commands that end the running event by sending the player to another map, and the
// commands over the field's stored locations and mode. A transfer optionally names the event the field runs
// after the move (texts 0, the pending event), hands a map load request or a map record to the field's map
// transfer handler, sets the event's end kind (1 by map id and entrance, 2 to a map record at a cell or with
// an arrival value) and ends the script (2). A map id without a map record, a second pending event, or a
// missing handler is a ScriptException before anything is requested, and leaves no pending event behind.
class MapTransferCommands {
public:
    static constexpr std::string_view kTransferToMap = "TransferToMap";
    static constexpr std::string_view kTransferToMapPosition = "TransferToMapPosition";
    static constexpr std::string_view kTransferToRandomMap = "TransferToRandomMap";
    static constexpr std::string_view kTransferToStoredLocation = "TransferToStoredLocation";
    static constexpr std::string_view kDropStoredLocation = "DropStoredLocation";
    static constexpr std::string_view kCallLocationService = "CallLocationService";
    static constexpr std::string_view kSetFieldMode = "SetFieldMode";
    // The large-table command the random transfer asks for the map while no operand names one.
    static constexpr const char* kFallbackMapCommand = "GetMapPairedValue";
    // The end kinds a transfer sets.
    static constexpr std::int32_t kEndById = 1;
    static constexpr std::int32_t kEndToRecord = 2;

    // Ints 0 the map id, 1 the entrance, 2 non-zero for arrival mode 1, 3 and 4 the handler's two flags.
    // Waits, the frame not counted (3), while the map is not ready.
    static std::int32_t TransferToMap(ScriptContext& context);
    // Ints 0 the map id, 1 and 2 the cell (turned into the map's cell by the script provider).
    static std::int32_t TransferToMapPosition(ScriptContext& context);
    // Ints: the candidate map ids (every non-zero operand but int 4; one drawn at random), 4 the extra value.
    static std::int32_t TransferToRandomMap(ScriptContext& context);
    // Ints 0: 0 the newest stored location, which is taken off the list; any other value the origin, which
    // stays.
    static std::int32_t TransferToStoredLocation(ScriptContext& context);
    static std::int32_t DropStoredLocation(ScriptContext& context);
    // Ints 0 to 3 for the location service (2 and 3 must not be 0).
    static std::int32_t CallLocationService(ScriptContext& context);
    // Ints 0: non-zero field mode 2, else 0.
    static std::int32_t SetFieldMode(ScriptContext& context);

    // One of the int operands other than int 4 that is not 0, drawn at random (in operand order); without
    // one, the answer of the large table's fallback command run with this context.
    static std::int32_t PickCandidateOperand(ScriptContext& context);
};

}  // namespace game
