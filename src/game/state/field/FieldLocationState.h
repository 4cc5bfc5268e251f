#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/state/field/FieldGraphicsStateRecord.h"
#include "game/state/field/FieldPositionRecord.h"
#include "game/state/field/FieldRideRecord.h"
#include "game/state/field/SavedFieldLocation.h"

namespace eng {
class Transform;
}

namespace game {

// What the location state asks of the field view: its conversions between world positions and map terms.
class FieldMapPositions {
public:
    virtual ~FieldMapPositions() = default;
    // The map x and y of a world position.
    virtual eng::Vector2 ToMapPosition(const eng::Vector3& world) const = 0;
    // The world position of a map position.
    virtual eng::Vector3 ToWorldPosition(const eng::Vector3& map) const = 0;
};

// What writes the map graphics state's six values into the saved record (the map graphics).
class FieldGraphicsSource {
public:
    virtual ~FieldGraphicsSource() = default;
    virtual void WriteGraphicsState(FieldGraphicsStateRecord& record) const = 0;
};

// Where the player stands on the field and what a map load puts back: the map and its entrance point or the
// saved coordinates, the transport, the start record, the player's place and facing, the ride, the followers'
// places, the leader slot and each party set's leader, the encounter counters, the view, the map graphics
// state, the encounter pool's flags and key, moved and marked map objects and a running time limit. One
// instance per engine, created on first use; a new game and a load replace its contents. Every save writes
// its JSON text into the slot; a load reads it back and the map load request builds the map from it.
class FieldLocationState {
public:
    using Location = SavedFieldLocation;
    using RideRecord = FieldRideRecord;
    using GraphicsStateRecord = FieldGraphicsStateRecord;
    using FollowerEntry = FieldFollowerEntry;
    using MovedObjectsRecord = FieldMovedObjectsRecord;
    using TimeLimitSnapshot = FieldTimeLimitSnapshot;

    // The game constants of the restart location a restart save writes.
    static constexpr const char* kRestartMapKey = "RestartMapId";
    static constexpr const char* kRestartEntryKey = "RestartEntryPoint";

    static FieldLocationState& Instance();

    // New game: new location, player, graphics and time-limit records; no ride and no moved objects. The
    // capture callback stays.
    void Reset();

    // The start of a new game: Reset, then the start map, start record and entrance, the player at (0, 0,
    // 249) facing down, the transport, zero counters and view, the graphics values (0, 1, 0, 1, 0, 0), 400
    // locked pool flags and key 0. (The encounter pool itself is set up from these by the field.)
    void StartNewGame(std::int32_t mapId, std::int32_t startRef, std::int32_t entryPoint,
                      std::int32_t transportId);

    // Runs the capture, writes the sub-records into their texts (and the running time limit), and answers the
    // location's JSON text. With the restart flag the restart map and entrance are written into the live
    // record first.
    std::string ToJson(bool restart);
    // Replaces the state with the one the text holds. A text that does not read resets the state to a fresh
    // one, logs one error and answers false. The empty text (a save without a location block) is a fresh
    // state.
    bool FromJson(std::string_view text);
    // The state a location text holds, without touching this one (the capture callback is not part of it).
    // Throws ArgumentException naming what does not read. Lists are made the lengths the record needs: three
    // followers and party-set leaders, 400 pool flags; a follower whose place does not read is an empty slot.
    static FieldLocationState Parse(std::string_view text);
    // Takes every saved member of the other state; the capture callback stays.
    void Assign(const FieldLocationState& other);
    // The name of the first saved member that differs between the two states, or empty when they are equal
    // in every member (the record with its followers, leader slots, pool flags and moved objects' text, the
    // player, the ride, the graphics record and the time limit, where a fresh time-limit record counts as
    // none).
    static std::string Difference(const FieldLocationState& a, const FieldLocationState& b);

    // --- setters of the saved record ---
    void SetMapId(std::int32_t value) { location.mapId = value; }
    void SetEntryPoint(std::int32_t value) { location.entryPoint = value; }
    void SetTransportId(std::int32_t value) { location.transportId = value; }
    void SetAuxValue(std::int32_t value) { location.auxValue = value; }
    void SetStartRef(std::int32_t value) { location.startRef = value; }
    void SetEncounterCount(std::int32_t value) { location.encounterCount = value; }
    void SetEncounterThreshold(std::int32_t value) { location.encounterThreshold = value; }
    void SetViewText(std::string value) { location.viewText = std::move(value); }
    void SetViewMode(std::int32_t value) { location.viewMode = value; }
    void SetLeaderSlot(std::int32_t value) { location.leaderSlot = value; }
    void SetPoolFlags(std::vector<std::int32_t> flags) { location.poolFlags = std::move(flags); }
    void SetPoolIndex(std::int32_t value) { location.poolIndex = value; }

    // --- places ---
    // The actor's map position (z its world z) and the direction flags of its facing; nothing without a view.
    void StorePlayerPosition(const eng::Transform* actor, const eng::Vector3& facing,
                             const FieldMapPositions* view);
    void SetPlayerPosition(const eng::Vector3& position, std::int32_t facing);
    // No actor: no ride. Otherwise like the player's place (creating the ride record); nothing without a
    // view.
    void StoreRidePosition(const eng::Transform* actor, const eng::Vector3& facing,
                           const FieldMapPositions* view);
    // Creates the ride record when there is none and sets both values.
    void SetRide(std::int32_t rideId, std::int32_t rideVariant);
    void ClearRide() { ride.reset(); }
    // Adds the trait once; removes it. Both do nothing without a ride.
    void AddRideTrait(std::int32_t value);
    void RemoveRideTrait(std::int32_t value);
    // (0, 0, 0) without an actor; the view's map x and y of the actor's world position (0 and 0 without a
    // view) with the actor's world z.
    static eng::Vector3 ToMapPosition(const FieldMapPositions* view, const eng::Transform* actor);
    // The view's world position of the map position with z 0; (0, 0, 0) without a view.
    static eng::Vector3 ToWorldPosition(const FieldMapPositions* view, const eng::Vector3& position);
    // The floor layer (9-12) of the drawing order in z (truncated): 49 12, 149 11, 249 10, 349 9, else 0.
    static std::int32_t LayerOf(const eng::Vector3& position);
    // The direction flags (1 up, 2 right, 4 down, 8 left) of a vector.
    static std::int32_t DirectionFlags(const eng::Vector3& direction);

    // --- followers (index 0-2; any other index stores nothing) ---
    void SetFollower(std::int32_t index, std::int32_t mapId, const eng::Vector3& position,
                     std::int32_t facing);
    void SetFollowerAtEntry(std::int32_t index, std::int32_t mapId, std::int32_t entryPoint);
    // Empties the three slots and zeroes the count kept with them.
    void ClearFollowers();

    // --- leader slot ---
    // The leader slot (-1 read as 0) moves on to the next occupied formation slot (wrapping), which is then
    // remembered for the current party set.
    void ResolveSlot();
    // The same, moving back to the previous occupied slot.
    void ResolveSlotBackward();
    // While the party memory is on: the slot becomes the current party set's leader (the set is script
    // integer 4; a set outside 0-2 changes nothing).
    void StoreSetLeader(std::int32_t slot);
    // The leader slot becomes the remembered leader of the party set (0-2; any other changes nothing).
    void SelectSetLeader(std::int32_t index);

    // --- other captured state ---
    // Nothing without a source; otherwise the source writes the six values (creating the record).
    void StoreGraphicsState(const FieldGraphicsSource* source);
    // The timer manager's running main countdown (TimeLimitSnapshot::CopyFrom), or no time limit when none
    // runs.
    void StoreTimeLimit();
    // Puts a snapshot back as the timer manager's main countdown, with the handler the snapshot resolves;
    // a snapshot without one (a fresh record, whose countdown never ran) puts nothing back.
    static void RestoreTimeLimit(const TimeLimitSnapshot& snapshot);
    // The record's JSON text (empty for none); the record is then emptied, so it is used once.
    void StoreMovedObjects(MovedObjectsRecord* record);

    // Runs the capture callback when one is set (the field scene writes the live field into the state).
    void Capture() const;

    Location location;
    FieldPositionRecord player;
    std::optional<RideRecord> ride;
    std::shared_ptr<GraphicsStateRecord> graphics = std::make_shared<GraphicsStateRecord>();
    // Restored by a load until the field view has applied them.
    std::optional<MovedObjectsRecord> movedObjects;
    std::optional<TimeLimitSnapshot> timeLimit;
    // Set by the field scene while it runs; never saved.
    std::function<void()> captureCallback;
    // The next (forward) or previous occupied formation slot from a slot, wrapping; the save's set-up
    // installs the user data's. Unset, the slot stays.
    std::function<std::int32_t(std::int32_t slot, bool forward)> findFormationSlot;

private:
    void ResolveWith(bool forward);
};

}  // namespace game
