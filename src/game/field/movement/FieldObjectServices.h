#pragma once

#include <cstdint>

namespace eng {
class Component;
}

namespace game {

class FieldActor;

// What the movement behaviours ask of the field about its objects (the field map controller answers it):
// the object standing in an actor's way, a map object by its object id and the player's actor.
class FieldObjectServices {
public:
    virtual ~FieldObjectServices() = default;

    // The actor standing in the actor's way, or null.
    virtual FieldActor* FindBlockingObject(const FieldActor& actor) const = 0;
    // A map object by its object id (its transform gives its position), or null.
    virtual eng::Component* FindObjectById(std::int32_t id) const = 0;
    // The player's actor, or null.
    virtual FieldActor* GetPlayerObject() const = 0;
};

}  // namespace game
