#pragma once

#include <cstdint>

namespace game {

class ContentRecord;

// What one attempt to take something from a unit came to (StealResultApplier::TrySteal).
struct StealOutcome {
    static constexpr std::int32_t kUndecided = 0;
    static constexpr std::int32_t kStolen = 1;
    // Taken, but the battle's stock already holds as many of the item as it may.
    static constexpr std::int32_t kStolenAtLimit = 2;
    static constexpr std::int32_t kUnable = 3;
    static constexpr std::int32_t kFailed = 4;
    static constexpr std::int32_t kAlreadyRobbed = 5;
    static constexpr std::int32_t kNothingToSteal = 6;

    std::int32_t code = kUndecided;
    // The item taken (its catalogue record); null when none was.
    const ContentRecord* item = nullptr;
    // The money a foe took from the party; 0 otherwise.
    std::int32_t money = 0;
};

}  // namespace game
