/*
 * Adds each update's frame time to a running total of seconds.
 */
#include "game/battle/units/ConditionBehaviour16.h"

#include "engine/core/Time.h"

namespace game {

void ConditionBehaviour16::OnUpdate() {
    elapsedSeconds_ += eng::Time::deltaTime();
}

}  // namespace game
