#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/state/field/FieldPositionRecord.h"

namespace game {

struct TimedEntry;

// One saved place of a party member who follows the leader: on a map, at an entrance point or at the
// coordinates of a position text. An entry with neither (entrance -1, empty position text) is an empty
// slot; that is also how an empty slot is written. The field names are keys of the save format.
struct FieldFollowerEntry {
    std::int32_t mapId = 0;
    // -1 when the entry carries coordinates.
    std::int32_t entryPoint = -1;
    // The JSON text of the follower's place; empty for an entry placed at an entrance point.
    std::string positionJson;
    // 0 when the field wrote the entry; -1 after ClearMark.
    std::int32_t mark = 0;
    // The place parsed from the text (not written).
    std::optional<FieldPositionRecord> parsedPosition;

    bool IsEmpty() const { return entryPoint == -1 && positionJson.empty(); }
    // The parsed place from the text, unless the text is empty (then it stays). Throws ArgumentException
    // for a text that is not a place.
    void ParsePosition();
    // The text from the parsed place (empty when there is none), then the entry's own JSON text.
    std::string ToJson();
    void ClearMark() { mark = -1; }

    friend bool operator==(const FieldFollowerEntry& a, const FieldFollowerEntry& b) {
        return a.mapId == b.mapId && a.entryPoint == b.entryPoint && a.positionJson == b.positionJson &&
               a.mark == b.mark;
    }
};

FIELDS(FieldFollowerEntry, mapId, entryPoint, positionJson, mark);

// The saved location record of the field location state, members in the order they are written. Sub-records
// are kept as JSON texts of their own (an empty text: no record). The field names are keys of the save
// format.
struct SavedFieldLocation {
    static constexpr std::size_t kFollowerCount = 3;
    static constexpr std::size_t kPartySetCount = 3;
    static constexpr std::size_t kPoolFlagCount = 400;

    std::int32_t mapId = 0;
    // -1: place the player at the saved coordinates.
    std::int32_t entryPoint = -1;
    // The transport the party uses (a Table50Record: the field's area table); 1 is on foot.
    std::int32_t transportId = 0;
    std::int32_t auxValue = 0;
    std::string playerJson;
    std::string rideJson;
    std::string graphicsJson;
    std::int32_t encounterCount = 0;
    std::int32_t encounterThreshold = 0;
    std::string viewText;
    // The formation slot of the member who walks as the player; -1 for none chosen.
    std::int32_t leaderSlot = -1;
    std::int32_t auxCount = 0;
    std::string timeLimitJson;
    // 0 flat, 1 tilted.
    std::int32_t viewMode = 0;
    // Always three slots, by follower index.
    std::vector<FieldFollowerEntry> followers = std::vector<FieldFollowerEntry>(kFollowerCount);
    // The remembered leader slot of each party set.
    std::vector<std::int32_t> setLeaderSlots = std::vector<std::int32_t>(kPartySetCount, 0);
    std::vector<std::int32_t> markedObjectIds;
    // The encounter pool's unlock flags (1 unlocked) and its sequence key.
    std::vector<std::int32_t> poolFlags = std::vector<std::int32_t>(kPoolFlagCount, 0);
    std::int32_t poolIndex = 0;
    std::string movedObjectsJson;
    // The start record chosen at new game; the map load request reads it as its event id.
    std::int32_t startRef = 0;

    friend bool operator==(const SavedFieldLocation&, const SavedFieldLocation&) = default;
};

FIELDS(SavedFieldLocation, mapId, entryPoint, transportId, auxValue, playerJson, rideJson, graphicsJson,
       encounterCount, encounterThreshold, viewText, leaderSlot, auxCount, timeLimitJson, viewMode, followers,
       setLeaderSlots, markedObjectIds, poolFlags, poolIndex, movedObjectsJson, startRef);

// One map object moved or hidden on the current map, as a save keeps it.
struct FieldMovedObjectEntry : FieldPositionRecord {
    std::int32_t objectId = 0;
    // Its game object was inactive.
    bool hidden = false;

    friend bool operator==(const FieldMovedObjectEntry&, const FieldMovedObjectEntry&) = default;
};

FIELDS(FieldMovedObjectEntry, Position, Facing, objectId, hidden);

// The moved map objects of a save; used once (a load hands it to the field view).
struct FieldMovedObjectsRecord {
    std::vector<FieldMovedObjectEntry> entries;

    void Clear() { entries.clear(); }
    friend bool operator==(const FieldMovedObjectsRecord&, const FieldMovedObjectsRecord&) = default;
};

FIELDS(FieldMovedObjectsRecord, entries);

// The running field time limit as a save keeps it: the timer manager's main countdown (its limit and the
// time run), the contexts it runs in, its texts and its display value.
struct FieldTimeLimitSnapshot {
    float limitSeconds = 0.0f;
    float elapsedSeconds = 0.0f;
    std::vector<std::int32_t> handlers;
    std::vector<std::string> label;
    // The countdown has texts (an empty list is then still a list).
    bool flag = false;
    std::int32_t value = 0;

    // Takes the countdown's limit and time run, the entry's contexts, texts and display value.
    void CopyFrom(const TimedEntry& entry);
    // The handler the timer manager takes back to run the countdown again: the saved contexts, of which a
    // negative number (no context) is left out; none when no context is left, as in a fresh snapshot.
    std::optional<std::vector<std::int32_t>> ResolveHandler() const;

    friend bool operator==(const FieldTimeLimitSnapshot&, const FieldTimeLimitSnapshot&) = default;
};

FIELDS(FieldTimeLimitSnapshot, limitSeconds, elapsedSeconds, handlers, label, flag, value);

}  // namespace game
