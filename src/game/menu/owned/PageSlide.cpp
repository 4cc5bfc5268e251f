#include "game/menu/owned/PageSlide.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game::owned {

eng::Routine PageSlide::Play(eng::Animator* animator, Kind kind, const char* owner) {
    eng::Ref<eng::Animator> target(animator);
    const int state = eng::Animator::StringToHash(StateOf(kind));
    if (target)
        AnimatorUtil::SetTriggerByName(target.get(), TriggerOf(kind));
    co_yield nullptr;
    int waited = 0;
    while (target && AnimatorUtil::CheckState(target.get(), state) &&
           AnimatorUtil::GetStateTime(target.get()) <= 1.0f) {
        if (waited++ >= kWaitFrames) {
            eng::Debug::LogWarningFormat(
                "{}: the page's animator stayed in state '{}' for {} frames; going on", owner, StateOf(kind),
                kWaitFrames);
            break;
        }
        co_yield nullptr;
    }
}

}  // namespace game::owned
