#pragma once

#include <cstdint>

namespace eng {
class GameObject;
struct Vector2;
}  // namespace eng

namespace game {

class LocationRecord;
class MapLoadRequest;

// The field's receiver of map transfer requests made by event commands. The event manager only holds it
// for the commands; the field map controller registers itself, and the map transfer and field object event
// commands add the operations they hand their requests to.
class MapTransferHandler {
public:
    virtual ~MapTransferHandler() = default;

    // --- the field object event command ---
    // The object's own event begins (the object null when the field has none of that id); the command waits
    // while IsObjectEventActive answers true. Nothing, and never active, until the field answers them.
    virtual void BeginObjectEvent(eng::GameObject* /*object*/, bool /*flagA*/, bool /*flagB*/) {}
    virtual bool IsObjectEventActive() const { return false; }

    // --- the map transfer commands ---
    // A move by map id and entrance (end kind 1), to a prepared map record at a cell position, or to the
    // map record with an arrival value and an extra value (end kind 2). The flags are the commands' own
    // operands. Nothing until the field answers them.
    virtual void RequestTransfer(const MapLoadRequest& /*request*/, bool /*flagA*/, bool /*flagB*/) {}
    virtual void RequestTransferToPosition(const LocationRecord& /*record*/, const eng::Vector2& /*cell*/,
                                           bool /*flag*/) {}
    virtual void RequestTransferToLocation(const LocationRecord& /*record*/, bool /*flagA*/,
                                           std::int32_t /*value*/, std::int32_t /*extra*/, bool /*flagB*/) {}
};

}  // namespace game
