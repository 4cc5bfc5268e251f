/*
 * Draws a random index into the entry's texts, after ruling out a missing or empty list.
 */
#include "game/system/timers/TimedEntry.h"

#include "engine/math/Random.h"

namespace game {

std::string TimedEntry::PickRandom() const {
    if (!texts || texts->empty())
        return std::string();
    const int index = eng::Random::Range(0, static_cast<int>(texts->size()));
    return (*texts)[static_cast<std::size_t>(index)];
}

}  // namespace game
