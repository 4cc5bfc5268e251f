#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Transform;
}

namespace game {

class FieldActor;
class ObjectGroupRegistry;

// Where the members of the object group registry stand, by tile, so that the field's questions about a
// place (who stands or is stepping there, which raised tile is there) look at the few members near it
// instead of every member. It answers the registry indices of the candidates, in registration order; the
// caller asks each its own question, exactly as a walk of every member would, so the answers are the same.
// It follows the registry as it is: rebuilt when its list of members changes, and when any transform or any
// actor's step changed since it last looked, the members whose own transform or step changed move to their
// new tiles (the others are not read). A member's field actor is the one its game object had when the list
// last changed.
class ActorOccupancyIndex {
public:
    enum class Place {
        // Where the member's game object is.
        kPosition,
        // Where the member's field actor is stepping to, else where it is (members without an actor: none).
        kStepSpot,
    };

    // The registry indices, ascending, of the members that may be at the place (within half a unit of it on
    // both axes): every member the place could equal by value or by `==`. Valid until the next call.
    const std::vector<std::uint32_t>& Near(Place place, const eng::Vector3& at);

private:
    struct Entry {
        eng::Transform* transform = nullptr;
        eng::Ref<FieldActor> actor;
        std::uint64_t transformStamp = 0;
        std::uint64_t stepStamp = 0;
        bool live = false;
        // In the position buckets under positionKey, in the step spot buckets under spotKey.
        bool placed = false;
        bool spotted = false;
        std::optional<std::uint64_t> positionKey;
        std::optional<std::uint64_t> spotKey;
    };
    // Buckets of registry indices by tile key; the members whose place is not finite are kept apart.
    struct Buckets {
        std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byKey;
        std::vector<std::uint32_t> unkeyed;
        void Add(const std::optional<std::uint64_t>& key, std::uint32_t index);
        void Remove(const std::optional<std::uint64_t>& key, std::uint32_t index);
        void Clear();
    };

    void Refresh();
    void Rebuild(const ObjectGroupRegistry& registry);
    // Reads the entry's places again and moves it between buckets.
    void Locate(Entry& entry, std::uint32_t index);
    void Forget(Entry& entry, std::uint32_t index);

    const ObjectGroupRegistry* registry_ = nullptr;
    std::uint64_t registryVersion_ = 0;
    std::uint64_t transformEpoch_ = 0;
    std::uint64_t stepEpoch_ = 0;
    std::vector<Entry> entries_;
    Buckets positions_;
    Buckets spots_;
    std::vector<std::uint32_t> found_;
};

}  // namespace game
