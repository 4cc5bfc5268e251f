/*
 * Tests each frame whether someone stands at a tracked map object and starts that object's event.
 * Contacts are tested only while the player stands still; a step by the player just arms the
 * trackers. Firing disarms a tracker, and an unarmed one must be armed in one pass before a later
 * pass can test it. The event runner is set from outside and is dropped by Clear, so it has to be
 * set again before events can start.
 */
#include "game/field/view/ContactTriggerChecker.h"

#include "engine/core/Transform.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/ContactTracker.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// Who touched, for the started event: script variable (map int, 0).
constexpr std::int32_t kPlayerToucher = -1;
constexpr std::int32_t kRegisteredToucher = 3;

// The field hook's contact option: on only when it is given and true.
bool ContactOptionOn() {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook != nullptr && hook->ContactOption().value_or(false);
}

}  // namespace

void ContactTriggerChecker::Init(FieldActor* player, const std::vector<eng::Ref<FieldActor>>& extraActors,
                                 const std::vector<ContactTracker*>& trackers) {
    player_ = player;
    extraActors_ = extraActors;
    registered_.clear();
    trackers_.clear();
    AddTrackers(trackers);
}

void ContactTriggerChecker::AddTrackers(const std::vector<ContactTracker*>& trackers) {
    for (ContactTracker* tracker : trackers) {
        if (tracker == nullptr)
            continue;
        // Starting unarmed keeps a player who already stands beside an object from setting it off
        // at once while the contact option is off.
        tracker->SetArmed(false);
        trackers_.emplace_back(tracker);
    }
}

// Duplicates are kept, so an object added twice is tested twice.
void ContactTriggerChecker::AddRegisteredObject(FieldActor* object) {
    if (eng::Alive(object))
        registered_.emplace_back(object);
}

bool ContactTriggerChecker::Touches(const FieldActor& toucher, const FieldActor& actor) {
    const eng::Vector3 t = toucher.transform()->position();
    const eng::Vector3 o = actor.transform()->position();
    if (t.z != o.z)
        return false;
    // Positions are compared exactly, so both must rest on matching coordinates. A toucher at (32,
    // 48) meets an actor at (48, 48) through the probe (16, 0); an actor at (48, 64) matches no
    // probe.
    for (const eng::Vector3& probe : kProbes)
        if (t.x + probe.x == o.x && t.y + probe.y == o.y)
            return true;
    return false;
}

void ContactTriggerChecker::Fire(ContactTracker& tracker, FieldActor& actor, bool writeToucher,
                                 std::int32_t toucher) {
    // Written before the event starts, so that the event can already read who touched.
    if (writeToucher)
        ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 0, toucher);
    if (eventRunner != nullptr)
        eventRunner->StartObjectInteraction(&actor);
    tracker.SetArmed(false);
}

void ContactTriggerChecker::Update(bool enabled) {
    FieldActor* player = player_.get();
    if (!enabled || player == nullptr)
        return;
    if (player->IsStepping()) {
        for (const eng::Ref<ContactTracker>& tracker : trackers_)
            if (tracker)
                tracker->SetArmed(true);
        return;
    }
    const bool option = ContactOptionOn();
    bool touched = false;
    // A started event may add trackers: walk a copy.
    const std::vector<eng::Ref<ContactTracker>> trackers = trackers_;
    for (const eng::Ref<ContactTracker>& entry : trackers) {
        ContactTracker* tracker = entry.get();
        if (tracker == nullptr)
            continue;
        FieldActor* actor = tracker->actor.get();
        if (actor == nullptr)
            continue;
        if (!tracker->IsArmed()) {
            if (actor->IsStepping() || option)
                tracker->SetArmed(true);
            // Even a tracker armed just now waits for the next pass. With the option on it is
            // armed again without any step.
            continue;
        }
        // After a contact by the player or an extra actor the loop still runs on, but only to arm
        // the remaining trackers.
        if (actor->IsStepping() || touched)
            continue;
        if (Touches(*player, *actor)) {
            // With the option off the script variable keeps its earlier value.
            Fire(*tracker, *actor, option, kPlayerToucher);
            touched = true;
            continue;
        }
        if (!option)
            continue;
        for (std::size_t n = 0; n < extraActors_.size(); ++n) {
            FieldActor* extra = extraActors_[n].get();
            if (extra != nullptr && extra->isActiveAndEnabled() && Touches(*extra, *actor)) {
                // The extra actor at index 2 is written as -1030 - 2 = -1032.
                Fire(*tracker, *actor, true, kFirstExtraActorId - static_cast<std::int32_t>(n));
                touched = true;
            }
        }
        if (touched)
            continue;
        // Registered objects notify without ending the pass: later trackers are still tested.
        for (const eng::Ref<FieldActor>& object : registered_)
            if (object && Touches(*object, *actor))
                Fire(*tracker, *actor, true, kRegisteredToucher);
    }
}

// The extra actors and registered objects stay until the next Init, but without a player Update
// returns before using them.
void ContactTriggerChecker::Clear() {
    eventRunner = nullptr;
    player_ = nullptr;
    trackers_.clear();
}

}  // namespace game
