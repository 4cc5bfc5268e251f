#include "game/core/AnimatorTimeSync.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace game {

void AnimatorTimeSync::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) {
    if (replaying_) {
        replaying_ = false;
        return;
    }
    // A state of no length has no point in time to keep in step with: it starts from its beginning.
    const float normalized =
        state.length > 0.0f ? std::fmod(eng::Time::time(), state.length) / state.length : 0.0f;
    animator.Play(state.fullPathHash, layer, normalized);
    replaying_ = true;
}

}  // namespace game
