/*
 * Picks a trigger and a state by separate indices, because the two tables are ordered differently:
 * parameter 2 with state 0 sets Select and waits on Selected.
 */
#include "game/menu/popups/AnimatorTriggerRoutine.h"

#include "engine/core/Debug.h"
#include "game/menu/items/TriggerWait.h"

namespace game::popups {

eng::Routine AnimatorTriggerRoutine::Run(eng::Animator* animator, std::size_t parameter, std::size_t state,
                                         bool logName) {
    // Run is no coroutine itself, so the name is logged at the call, before the returned routine
    // is stepped.
    if (logName)
        eng::Debug::Log(kParameters[parameter]);
    return items::TriggerWait::Run(animator, kParameters[parameter], kStates[state], kMaxFrames,
                                   "AnimatorTriggerRoutine");
}

}  // namespace game::popups
