#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/native/sound/VornTypes.h"

namespace game {

// The engine's musical position record (bar, beat, unit), returned by value.
using TimingRecord = eng::vorn::VornTimingRecord;

// A musical position, ordered by bar, then beat, then unit.
class MusicTiming {
public:
    MusicTiming() = default;
    MusicTiming(std::int32_t bar, std::int32_t beat, std::int32_t unit);
    explicit MusicTiming(const TimingRecord& record);

    void Set(std::int32_t bar, std::int32_t beat, std::int32_t unit);
    void CopyFrom(const MusicTiming& other);
    // 0 when equal, 1 when this one is later, -1 otherwise.
    int CompareTo(const MusicTiming& other) const;
    friend std::strong_ordering operator<=>(const MusicTiming& a, const MusicTiming& b) {
        return a.CompareTo(b) <=> 0;
    }
    friend bool operator==(const MusicTiming& a, const MusicTiming& b) { return a.CompareTo(b) == 0; }

    // "bar:beat:unit", zero-padded to 3, 2 and 3 digits.
    std::string ToString() const;
    static std::string ToString(const TimingRecord& record);

    std::int32_t bar = 0;
    std::int32_t beat = 0;
    std::int32_t unit = 0;
};

}  // namespace game
