#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The settings of one start-up notice: whether it takes part, fades, may be skipped (after
// `skippableAfterSeconds` of its hold), how long it holds, the system languages it is for (empty: all) and
// its group (2 and above: never shown).
struct StartupNoticeData {
    bool isEnabled = true;
    bool fades = true;
    bool isSkippable = false;
    bool flagD = false;
    float holdSeconds = 3.0f;
    float skippableAfterSeconds = 1.0f;
    std::vector<std::int32_t> languages;
    std::int32_t group = 0;

    bool GetFlagD() const { return flagD; }
};

}  // namespace game
