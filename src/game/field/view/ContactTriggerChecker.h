#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class ContactTracker;
class FieldActor;
class FieldEventRunner;

// Starts the event of a map object with a contact tracker when the player stands still on the object's tile
// or on one of its four neighbours (never diagonally, never on another height). A tracker fires once and is
// disarmed; every tracker is armed again while the player steps, and a disarmed one when its own actor steps.
// With the field hook's contact option on (PlayModeHook::ContactOption), the extra actors and the registered
// objects touch too, and who touched is written to script variable (map int, 0): -1 the player, -1030 - n
// extra actor n, 3 a registered object. The field map controller owns one and updates it every frame.
class ContactTriggerChecker {
public:
    // The object's own tile, then the tiles above, to the right, below and to the left.
    static constexpr std::array<eng::Vector3, 5> kProbes{
        eng::Vector3{0.0f, 0.0f, 0.0f}, eng::Vector3{0.0f, 16.0f, 0.0f}, eng::Vector3{16.0f, 0.0f, 0.0f},
        eng::Vector3{0.0f, -16.0f, 0.0f}, eng::Vector3{-16.0f, 0.0f, 0.0f}};
    static constexpr std::int32_t kFirstExtraActorId = -1030;

    // The player, the extra actors (by number) and the trackers of the map objects, each disarmed; the
    // registered objects are emptied.
    void Init(FieldActor* player, const std::vector<eng::Ref<FieldActor>>& extraActors,
              const std::vector<ContactTracker*>& trackers);
    void AddTrackers(const std::vector<ContactTracker*>& trackers);
    // Appended while it still exists.
    void AddRegisteredObject(FieldActor* object);
    const std::vector<eng::Ref<FieldActor>>& GetRegisteredObjects() const { return registered_; }
    void Update(bool enabled);
    void Clear();

    // Whether the toucher stands on the actor's tile or one of its four neighbours, on the same height.
    static bool Touches(const FieldActor& toucher, const FieldActor& actor);

    FieldEventRunner* eventRunner = nullptr;

private:
    void Fire(ContactTracker& tracker, FieldActor& actor, bool writeToucher, std::int32_t toucher);

    eng::Ref<FieldActor> player_;
    std::vector<eng::Ref<FieldActor>> extraActors_;
    std::vector<eng::Ref<FieldActor>> registered_;
    std::vector<eng::Ref<ContactTracker>> trackers_;
};

}  // namespace game
