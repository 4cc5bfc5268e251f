#pragma once

#include <cstdint>

namespace game {

class FieldActor;

// What the field view answers a map object's interaction (the field map controller, given at map entry).
class IMapObjectInteractionView {
public:
    // The view's blocking queries: the two the interaction asks before it begins (input off; an interaction
    // or event still held) and the one its target hears at the end (an event started by it is running).
    static constexpr std::int32_t kQueryInputOff = 0;
    static constexpr std::int32_t kQueryTriggerHeld = 1;
    static constexpr std::int32_t kQueryEventRunning = 32;

    virtual ~IMapObjectInteractionView() = default;
    virtual bool IsInteractionBlocked(std::int32_t query) const = 0;
    // The current map record's two numbers: the map's id and its current area's id (0 without an area).
    virtual std::int32_t GetCurrentMapId() const = 0;
    virtual std::int32_t GetCurrentAreaId() const = 0;
    // Carries out the object's own interaction (its record's trigger kind); true when something started.
    virtual bool StartObjectTrigger(FieldActor& object) = 0;
    // The field's music set again for where the player stands.
    virtual void RefreshMusic() = 0;
};

}  // namespace game
