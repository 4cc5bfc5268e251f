#pragma once

#include <cstdint>

#include "engine/core/Time.h"
#include "game/core/StateMachine.h"

namespace game::title {

// The per-frame step of the result panels: while the panel's start timer is at most the guard it only takes
// the frame time; afterwards the state machine updates and changes to the requested state when that is not
// the current one.
inline void GuardedStateStep(float& startTimer, float guard, StateMachine<std::int32_t>& states,
                             std::int32_t requested) {
    if (startTimer <= guard) {
        startTimer += eng::Time::deltaTime();
        return;
    }
    states.Update();
    if (requested != states.CurrentKey())
        states.ChangeState(requested);
}

}  // namespace game::title
