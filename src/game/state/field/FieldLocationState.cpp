/*
 * Holds the field's current location and turns it to and from the JSON text of a save. The player,
 * ride, graphics and time limit exist both as objects and as texts inside the location record;
 * ToJson runs the capture callback and then refreshes those texts, while the moved objects' text
 * is written by StoreMovedObjects. Loading parses into a separate state and assigns it whole, so a
 * failed read leaves no half-filled state. The other methods convert positions, keep followers and
 * leader slots, and carry the main timer across through a snapshot.
 */
#include "game/state/field/FieldLocationState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonMapping.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/GameConstants.h"
#include "game/state/field/LocationRecord.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// The party set whose leader the party memory keeps: script integer 4.
constexpr std::int32_t kPartySetVariable = 4;

// A part that does not exist is written as empty text.
template <class T>
std::string TextOf(const T* record) {
    return record != nullptr ? eng::Json::ToJson(*record) : std::string();
}

template <class T>
std::optional<T> ReadPart(const std::string& text, const char* name) {
    // The error is thrown again with the part's name in front, so FromJson's log tells which
    // nested text failed.
    try {
        return eng::Json::FromJson<T>(text);
    } catch (const std::exception& error) {
        throw eng::ArgumentException(fmt::format("{}: {}", name, error.what()));
    }
}

// The party memory (followers and each set's leader) and the object memory (moved and marked objects)
// answer no without a provider.
bool PartyMemoryOn() {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    return hook != nullptr && hook->FieldOptionB();
}

}  // namespace

std::int32_t FieldGraphicsStateRecord::Get(int position) const {
    switch (position) {
        case 1:
            return graphicsValue1;
        case 2:
            return graphicsValue2;
        case 3:
            return graphicsValue3;
        case 4:
            return graphicsValue4;
        case 5:
            return graphicsValue5;
        case 6:
            return graphicsValue6;
        default:
            return 0;
    }
}

void FieldGraphicsStateRecord::Set(int position, std::int32_t value) {
    // Listed in position order, so position 1 is slot 0 and position 6 is slot 5.
    std::int32_t* slots[] = {&graphicsValue1, &graphicsValue2, &graphicsValue3,
                             &graphicsValue4, &graphicsValue5, &graphicsValue6};
    if (position >= 1 && position <= 6)
        *slots[position - 1] = value;
}

// Empty text leaves the parsed position as it was; text that does not parse throws, which Parse
// catches per follower.
void FieldFollowerEntry::ParsePosition() {
    if (positionJson.empty())
        return;
    parsedPosition = eng::Json::FromJson<FieldPositionRecord>(positionJson);
}

std::string FieldFollowerEntry::ToJson() {
    // The text is rebuilt from the parsed position, so an entry that holds only text needs
    // ParsePosition first, or its position is written as empty.
    positionJson = parsedPosition.has_value() ? eng::Json::ToJson(*parsedPosition) : std::string();
    return eng::Json::ToJson(*this);
}

FieldLocationState& FieldLocationState::Instance() {
    return eng::Engine::Current().Service<FieldLocationState>();
}

// Graphics and time limit get fresh records here, not null ones. The two callbacks are left in
// place.
void FieldLocationState::Reset() {
    location = Location{};
    player = FieldPositionRecord{};
    ride.reset();
    graphics = std::make_shared<GraphicsStateRecord>();
    movedObjects.reset();
    timeLimit.emplace();
}

void FieldLocationState::StartNewGame(std::int32_t mapId, std::int32_t startRef, std::int32_t entryPoint,
                                      std::int32_t transportId) {
    // Clears the ride, moved objects and followers of the previous game before the start values go
    // in.
    Reset();
    location.mapId = mapId;
    location.startRef = startRef;
    location.entryPoint = entryPoint;
    // Depth 249 is layer 10 in LayerOf, and facing 4 is the bit DirectionFlags gives for a
    // negative y.
    SetPlayerPosition({0.0f, 0.0f, 249.0f}, 4);
    location.encounterCount = 0;
    location.encounterThreshold = 0;
    location.viewMode = 0;
    location.viewText.clear();
    graphics = std::make_shared<GraphicsStateRecord>(field::LocationRecord::NewGame().ToGraphicsState());
    location.transportId = transportId;
    location.poolFlags.assign(Location::kPoolFlagCount, 0);
    location.poolIndex = 0;
}

std::string FieldLocationState::ToJson(bool restart) {
    // Runs first, so that whatever the callback stores is part of the text built below.
    Capture();
    location.playerJson = eng::Json::ToJson(player);
    location.rideJson = TextOf(ride ? &*ride : nullptr);
    location.graphicsJson = TextOf(graphics.get());
    // Must come before the snapshot is turned into text, as it takes the times from the running
    // main timer or drops the snapshot when there is none.
    StoreTimeLimit();
    location.timeLimitJson = TextOf(timeLimit ? &*timeLimit : nullptr);
    if (restart) {
        // The live record keeps the restart place too: the next map load starts there.
        location.mapId = GameConstants::GetInt(kRestartMapKey);
        location.entryPoint = GameConstants::GetInt(kRestartEntryKey);
    }
    return eng::Json::ToJson(location);
}

FieldLocationState FieldLocationState::Parse(std::string_view text) {
    FieldLocationState state;
    std::optional<Location> read = eng::Json::FromJson<Location>(text);
    if (!read.has_value()) {
        // Empty text is accepted and gives a default state; other text that yields no record is an
        // error.
        if (!text.empty())
            throw eng::ArgumentException("The field location text holds no record");
        return state;
    }
    Location& saved = *read;
    // Brings the lists to their fixed lengths: short ones are filled up and long ones cut, so
    // later code can index them by follower, set or flag.
    saved.followers.resize(Location::kFollowerCount);
    saved.setLeaderSlots.resize(Location::kPartySetCount, 0);
    saved.poolFlags.resize(Location::kPoolFlagCount, 0);
    for (FollowerEntry& follower : saved.followers) {
        // An unreadable follower is blanked alone, whereas a bad player, ride, graphics, time
        // limit or moved objects text makes the whole load fail.
        try {
            follower.ParsePosition();
            // The parse serves as a test here; the entry keeps its text and drops the parsed form.
            follower.parsedPosition.reset();
        } catch (const std::exception&) {
            follower = FollowerEntry{};
        }
    }
    // Without a stored place the player keeps the default one.
    if (auto placed = ReadPart<FieldPositionRecord>(saved.playerJson, "the player's place"))
        state.player = *placed;
    state.ride = ReadPart<RideRecord>(saved.rideJson, "the ride");
    if (auto graphics = ReadPart<GraphicsStateRecord>(saved.graphicsJson, "the graphics state"))
        state.graphics = std::make_shared<GraphicsStateRecord>(*graphics);
    else
        state.graphics = nullptr;
    state.timeLimit = ReadPart<TimeLimitSnapshot>(saved.timeLimitJson, "the time limit");
    state.movedObjects = ReadPart<MovedObjectsRecord>(saved.movedObjectsJson, "the moved objects");
    // Moved last, because the reads above still use its texts.
    state.location = std::move(saved);
    return state;
}

bool FieldLocationState::FromJson(std::string_view text) {
    try {
        // Parse throws before Assign starts, so the old state is intact until then; on failure it
        // is reset to defaults, not kept.
        Assign(Parse(text));
        return true;
    } catch (const std::exception& error) {
        Reset();
        eng::Debug::LogError(fmt::format("The saved field location does not read: {}", error.what()));
        return false;
    }
}

void FieldLocationState::Assign(const FieldLocationState& other) {
    location = other.location;
    player = other.player;
    ride = other.ride;
    // The graphics record is copied, not shared, so a later change to one state does not show in
    // the other.
    graphics = other.graphics != nullptr ? std::make_shared<GraphicsStateRecord>(*other.graphics) : nullptr;
    movedObjects = other.movedObjects;
    timeLimit = other.timeLimit;
}

// Gives the name of the first group of values that differs, in the order checked, or empty text
// when none does.
std::string FieldLocationState::Difference(const FieldLocationState& a, const FieldLocationState& b) {
    const Location& x = a.location;
    const Location& y = b.location;
    if (x.mapId != y.mapId || x.entryPoint != y.entryPoint || x.transportId != y.transportId ||
        x.auxValue != y.auxValue || x.startRef != y.startRef)
        return "the map, entrance, transport or start record";
    if (x.encounterCount != y.encounterCount || x.encounterThreshold != y.encounterThreshold)
        return "the encounter counters";
    if (x.viewText != y.viewText || x.viewMode != y.viewMode)
        return "the view";
    if (x.leaderSlot != y.leaderSlot || x.setLeaderSlots != y.setLeaderSlots)
        return "the leader slots";
    if (x.followers != y.followers || x.auxCount != y.auxCount)
        return "the followers";
    // The moved objects by their saved text: the record a load parses from it is the field's to use up, and a
    // save builds its record only for the text.
    if (x.markedObjectIds != y.markedObjectIds || x.movedObjectsJson != y.movedObjectsJson)
        return "the marked and moved objects";
    if (x.poolFlags != y.poolFlags || x.poolIndex != y.poolIndex)
        return "the encounter pool";
    if (x.playerJson != y.playerJson || a.player != b.player)
        return "the player's place";
    if (x.rideJson != y.rideJson || a.ride != b.ride)
        return "the ride";
    // If either record is null, they match only when both are; otherwise they are compared by
    // value.
    const bool sameGraphics = a.graphics == nullptr || b.graphics == nullptr ? a.graphics == b.graphics
                                                                             : *a.graphics == *b.graphics;
    if (x.graphicsJson != y.graphicsJson || !sameGraphics)
        return "the graphics record";
    // A fresh time-limit record (a new game's) holds no countdown, as no record does: a save keeps neither.
    const auto countdown = [](const FieldLocationState& state) {
        return state.timeLimit.has_value() && *state.timeLimit != TimeLimitSnapshot{} ? state.timeLimit
                                                                                      : std::nullopt;
    };
    if (x.timeLimitJson != y.timeLimitJson || countdown(a) != countdown(b))
        return "the time limit";
    return {};
}

void FieldLocationState::StorePlayerPosition(const eng::Transform* actor, const eng::Vector3& facing,
                                             const FieldMapPositions* view) {
    // Without a view there is nothing to convert with, so the last stored place stays.
    if (view == nullptr)
        return;
    player.Position = ToMapPosition(view, actor);
    player.Facing = DirectionFlags(facing);
}

void FieldLocationState::SetPlayerPosition(const eng::Vector3& position, std::int32_t facing) {
    player.Position = position;
    player.Facing = facing;
}

void FieldLocationState::StoreRidePosition(const eng::Transform* actor, const eng::Vector3& facing,
                                           const FieldMapPositions* view) {
    // No actor means no ride: the whole record goes, with its id and traits. This is tested before
    // the view, so it also works without one.
    if (actor == nullptr) {
        ride.reset();
        return;
    }
    if (view == nullptr)
        return;
    // An existing ride keeps its id, variant and traits while its place is updated.
    if (!ride.has_value())
        ride.emplace();
    ride->Position = ToMapPosition(view, actor);
    ride->Facing = DirectionFlags(facing);
}

// Makes the ride if needed and leaves the place and traits of an existing one alone.
void FieldLocationState::SetRide(std::int32_t rideId, std::int32_t rideVariant) {
    if (!ride.has_value())
        ride.emplace();
    ride->rideId = rideId;
    ride->rideVariant = rideVariant;
}

void FieldLocationState::AddRideTrait(std::int32_t value) {
    // A value already present is not added again, and without a ride the call does nothing.
    if (ride.has_value() && std::find(ride->traits.begin(), ride->traits.end(), value) == ride->traits.end())
        ride->traits.push_back(value);
}

void FieldLocationState::RemoveRideTrait(std::int32_t value) {
    if (!ride.has_value())
        return;
    // One match is removed, which is enough for traits added through AddRideTrait.
    auto found = std::find(ride->traits.begin(), ride->traits.end(), value);
    if (found != ride->traits.end())
        ride->traits.erase(found);
}

eng::Vector3 FieldLocationState::ToMapPosition(const FieldMapPositions* view, const eng::Transform* actor) {
    if (actor == nullptr)
        return {0.0f, 0.0f, 0.0f};
    const eng::Vector3 world = actor->position();
    const eng::Vector2 map = view != nullptr ? view->ToMapPosition(world) : eng::Vector2{0.0f, 0.0f};
    // The z is the actor's own world depth, not a converted one, because LayerOf later reads the
    // layer from it.
    return {map.x, map.y, world.z};
}

eng::Vector3 FieldLocationState::ToWorldPosition(const FieldMapPositions* view,
                                                 const eng::Vector3& position) {
    if (view == nullptr)
        return {0.0f, 0.0f, 0.0f};
    eng::Vector3 world = view->ToWorldPosition(position);
    // The depth is dropped here, so LayerOf must be given the stored position; for this result it
    // would answer 0.
    world.z = 0.0f;
    return world;
}

std::int32_t FieldLocationState::LayerOf(const eng::Vector3& position) {
    // The fraction is cut off, not rounded: 249.7 gives layer 10, while 248.9 becomes 248 and
    // gives 0.
    switch (static_cast<std::int32_t>(std::trunc(position.z))) {
        case 49:
            return 12;
        case 149:
            return 11;
        case 249:
            return 10;
        case 349:
            return 9;
        default:
            return 0;
    }
}

// One bit per direction, so diagonals combine: (1, -1) gives 2 + 4 = 6, and a zero vector gives 0.
std::int32_t FieldLocationState::DirectionFlags(const eng::Vector3& direction) {
    std::int32_t flags = 0;
    if (direction.y > 0.0f)
        flags |= 1;
    if (direction.x > 0.0f)
        flags |= 2;
    if (direction.y < 0.0f)
        flags |= 4;
    if (direction.x < 0.0f)
        flags |= 8;
    return flags;
}

void FieldLocationState::SetFollower(std::int32_t index, std::int32_t mapId, const eng::Vector3& position,
                                     std::int32_t facing) {
    if (index < 0 || index >= static_cast<std::int32_t>(Location::kFollowerCount))
        return;
    location.followers.resize(Location::kFollowerCount);
    FollowerEntry entry;
    entry.mapId = mapId;
    // A follower placed by position has entry point -1; SetFollowerAtEntry stores a real entry
    // point and no position.
    entry.entryPoint = -1;
    entry.positionJson = eng::Json::ToJson(FieldPositionRecord{position, facing});
    // Read back from the text just written, so both forms hold what a later load would give.
    entry.parsedPosition = eng::Json::FromJson<FieldPositionRecord>(entry.positionJson);
    entry.mark = 0;
    location.followers[static_cast<std::size_t>(index)] = std::move(entry);
}

void FieldLocationState::SetFollowerAtEntry(std::int32_t index, std::int32_t mapId, std::int32_t entryPoint) {
    if (index < 0 || index >= static_cast<std::int32_t>(Location::kFollowerCount))
        return;
    // Guarantees the slot exists, since the list may be shorter than the fixed count.
    location.followers.resize(Location::kFollowerCount);
    FollowerEntry entry;
    entry.mapId = mapId;
    entry.entryPoint = entryPoint;
    location.followers[static_cast<std::size_t>(index)] = std::move(entry);
}

void FieldLocationState::ClearFollowers() {
    location.auxCount = 0;
    location.followers.assign(Location::kFollowerCount, FollowerEntry{});
}

void FieldLocationState::ResolveWith(bool forward) {
    // With no leader yet (-1) the search starts at slot 0; if findFormationSlot is not set, that
    // starting slot is taken as it is. The result is also remembered for the current party set.
    const std::int32_t slot = location.leaderSlot == -1 ? 0 : location.leaderSlot;
    location.leaderSlot = findFormationSlot ? findFormationSlot(slot, forward) : slot;
    StoreSetLeader(location.leaderSlot);
}

void FieldLocationState::ResolveSlot() {
    ResolveWith(true);
}

void FieldLocationState::ResolveSlotBackward() {
    ResolveWith(false);
}

void FieldLocationState::StoreSetLeader(std::int32_t slot) {
    // With the party memory off, just the current leader slot changes and the per-set slots stay
    // as they were.
    if (!PartyMemoryOn())
        return;
    const std::int32_t set = ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kPartySetVariable);
    // The set number comes from a script variable and can hold any integer, so it is checked
    // before it is used as an index.
    if (set < 0 || set >= static_cast<std::int32_t>(Location::kPartySetCount))
        return;
    location.setLeaderSlots.resize(Location::kPartySetCount, 0);
    location.setLeaderSlots[static_cast<std::size_t>(set)] = slot;
}

void FieldLocationState::SelectSetLeader(std::int32_t index) {
    // Checked against the list's real length as well as the set count, as the list may not have
    // been filled yet. An index outside leaves the leader unchanged.
    if (index < 0 || index >= static_cast<std::int32_t>(location.setLeaderSlots.size()) ||
        index >= static_cast<std::int32_t>(Location::kPartySetCount))
        return;
    location.leaderSlot = location.setLeaderSlots[static_cast<std::size_t>(index)];
}

void FieldLocationState::StoreGraphicsState(const FieldGraphicsSource* source) {
    if (source == nullptr)
        return;
    // The record can be null after a load, so it is made here before the source writes into it.
    if (graphics == nullptr)
        graphics = std::make_shared<GraphicsStateRecord>();
    source->WriteGraphicsState(*graphics);
}

void FieldTimeLimitSnapshot::CopyFrom(const TimedEntry& entry) {
    limitSeconds = entry.timer != nullptr ? entry.timer->GetLimit() : 0.0f;
    elapsedSeconds = entry.timer != nullptr ? entry.timer->GetElapsed() : 0.0f;
    handlers = entry.GetTags();
    // The flag keeps apart a timer without texts and one with an empty text list, which both give
    // an empty label.
    flag = entry.texts.has_value();
    label = entry.texts.value_or(std::vector<std::string>{});
    value = entry.value;
}

// Negative contexts are left out: {3, -1, 5} gives {3, 5}, and {-1} gives no handler at all.
std::optional<std::vector<std::int32_t>> FieldTimeLimitSnapshot::ResolveHandler() const {
    std::vector<std::int32_t> contexts;
    for (const std::int32_t context : handlers)
        if (context >= 0)
            contexts.push_back(context);
    if (contexts.empty())
        return std::nullopt;
    return contexts;
}

void FieldLocationState::StoreTimeLimit() {
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    // With no main timer the snapshot is removed, so the save's time limit text comes out empty.
    if (entry == nullptr || entry->timer == nullptr) {
        timeLimit.reset();
        return;
    }
    if (!timeLimit.has_value())
        timeLimit.emplace();
    timeLimit->CopyFrom(*entry);
}

void FieldLocationState::RestoreTimeLimit(const TimeLimitSnapshot& snapshot) {
    const std::optional<std::vector<std::int32_t>> handler = snapshot.ResolveHandler();
    // A snapshot without a usable handler restores nothing and leaves the current main timer as it
    // is.
    if (!handler.has_value())
        return;
    TimerManager& timers = TimerManager::Instance();
    std::optional<std::vector<std::string>> texts;
    if (snapshot.flag)
        texts = snapshot.label;
    timers.SetMainTimer(snapshot.limitSeconds, *handler, std::move(texts), snapshot.value);
    // Comes after SetMainTimer, because the elapsed time belongs to the timer that call sets up.
    timers.SetMainElapsed(snapshot.elapsedSeconds);
}

void FieldLocationState::StoreMovedObjects(MovedObjectsRecord* record) {
    location.movedObjectsJson = TextOf(record);
    // The caller's record is emptied once its text is taken, so its contents are handed over, not
    // copied. Null stores empty text.
    if (record != nullptr)
        record->Clear();
}

void FieldLocationState::Capture() const {
    // Without a callback the state is saved as it stands.
    if (captureCallback)
        captureCallback();
}

}  // namespace game
