/*
 * Fires an animation trigger, then holds a coroutine until the state has played through, the frame
 * limit is reached or the animator is gone.
 */
#include "game/menu/items/TriggerWait.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game::items {

eng::Routine TriggerWait::Run(eng::Animator* animator, const char* trigger, const char* state, int maxFrames,
                              const char* owner) {
    eng::Ref<eng::Animator> target(animator);
    const int hash = eng::Animator::StringToHash(state);
    if (target)
        AnimatorUtil::SetTriggerByName(target.get(), trigger);
    // The animator takes up the trigger in its next update; tested in the same frame, the state
    // would not be playing yet and the wait would end at once.
    co_yield nullptr;
    int waited = 0;
    while (target && AnimatorUtil::CheckState(target.get(), hash) &&
           AnimatorUtil::GetStateTime(target.get()) <= 1.0f) {
        // With maxFrames 2 the loop yields twice and gives up at the third test; with 0 it gives
        // up at the first.
        if (waited++ >= maxFrames) {
            eng::Debug::LogWarningFormat("{}: the animator stayed in state '{}' for {} frames; going on",
                                         owner, state, maxFrames);
            break;
        }
        co_yield nullptr;
    }
}

}  // namespace game::items
