#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// A place the field keeps for the scripts to send the player back to: a map, its entrance point, a position
// on it (tiles, z the floor) and the facing bits.
struct StoredLocation {
    std::int32_t mapId = 0;
    std::int32_t entrance = -1;
    eng::Vector3 position{};
    std::int32_t facing = 0;

    bool operator==(const StoredLocation&) const = default;
};

// Where the player is now as the map transfer commands read it: the map, the entrance point it was entered
// by, and an optional arrival value (meaningful only while hasValue is non-zero).
struct CurrentFieldLocation {
    std::int32_t mapId = 0;
    std::int32_t entrance = -1;
    std::int32_t value = 0;
    std::int32_t hasValue = 0;
};

// The stored locations the field's script provider hands out, newest last in storage: GetAt (0) is the
// newest, GetOrigin the oldest. Reading an entry that is not there is an IndexOutOfRangeException naming the
// index; removing from an empty list changes nothing. Main thread only.
class StoredLocationList {
public:
    void Push(const StoredLocation& location) { entries_.push_back(location); }
    // Entry n counted from the newest (0).
    const StoredLocation& GetAt(std::size_t n) const;
    // The oldest entry, where the stored journey began.
    const StoredLocation& GetOrigin() const;
    void RemoveNewest();
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<StoredLocation> entries_;
};

}  // namespace game
