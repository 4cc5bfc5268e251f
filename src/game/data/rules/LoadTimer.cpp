/*
 * Takes two clock readings around a load; Stop measures from the latest Start, so Start comes
 * first.
 */
#include "game/data/rules/LoadTimer.h"

#include "engine/core/Time.h"

namespace game {

void LoadTimer::Start() {
    startTime = eng::Time::time();
    duration = kRunning;
    stopped = false;
}

float LoadTimer::Stop() {
    stopped = true;
    duration = eng::Time::time() - startTime;
    return duration;
}

}  // namespace game
