/*
 * Adds frame time to a countdown and splits what is left into minutes and seconds.
 */
#include "game/system/timers/TimeLimit.h"

#include <algorithm>

namespace game {

bool TimeLimit::Advance(float dt) {
    if (expired_ || paused_)
        return false;
    elapsed_ += dt;
    if (elapsed_ > limit_) {
        elapsed_ = limit_;
        expired_ = true;
        return true;
    }
    return false;
}

TimeLimit::Remaining TimeLimit::GetRemaining() const {
    const int total = static_cast<int>(std::max(0.0f, limit_ - elapsed_));
    // The fraction is cut off: 125.9 seconds left gives 2 minutes 5 seconds.
    return Remaining{total / 60, total % 60};
}

}  // namespace game
