#pragma once

namespace eng {
class Animator;
struct AnimatorStateInfo;
}  // namespace eng

namespace game {

// Keeps every animator that enters a state in step with the global clock: on entering, the state is played
// again at the point the game time has reached within its length. The replay enters the state once more;
// that entry only clears the flag. The animator's owner calls OnStateEnter as the state is entered.
class AnimatorTimeSync {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer);
    bool replaying() const { return replaying_; }

private:
    bool replaying_ = false;
};

}  // namespace game
