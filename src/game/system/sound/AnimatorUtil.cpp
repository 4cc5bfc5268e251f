/*
 * Wraps animator queries and commands so that callers need not test the animator first. Queries
 * read the current state through GetStateInfo or IsUsable and fall back to a default value, while
 * commands on an unusable animator do nothing. PlayHash is the exception, throwing for a null or
 * destroyed animator.
 */
#include "game/system/sound/AnimatorUtil.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace game {

// Alive is tested first because isActiveAndEnabled is called through the pointer.
bool AnimatorUtil::IsUsable(const eng::Animator* animator) {
    return eng::Alive(animator) && animator->isActiveAndEnabled();
}

bool AnimatorUtil::IsStateHash(const eng::AnimatorStateInfo& state, int hash) {
    return state.shortNameHash == hash;
}

// An empty list matches no state.
bool AnimatorUtil::IsStateInList(const eng::AnimatorStateInfo& state, const std::vector<int>& hashes) {
    return std::find(hashes.begin(), hashes.end(), state.shortNameHash) != hashes.end();
}

// An unusable animator yields a default-constructed state, so CheckState, CheckAnyState and the
// time queries work on its default fields rather than report a failure.
eng::AnimatorStateInfo AnimatorUtil::GetStateInfo(const eng::Animator* animator, int layer) {
    return IsUsable(animator) ? animator->GetCurrentAnimatorStateInfo(layer) : eng::AnimatorStateInfo{};
}

bool AnimatorUtil::CheckState(const eng::Animator* animator, int hash) {
    return IsStateHash(GetStateInfo(animator, 0), hash);
}

bool AnimatorUtil::CheckAnyState(const eng::Animator* animator, const std::vector<int>& hashes) {
    return IsStateInList(GetStateInfo(animator, 0), hashes);
}

float AnimatorUtil::GetStateTime(const eng::Animator* animator) {
    return GetStateInfo(animator, 0).normalizedTime;
}

// Any other state counts as played through: with the wanted hash at 0.25 the result is 0.25, with
// another hash it is 1.0 whatever that state's time.
float AnimatorUtil::GetStateTimeIf(const eng::Animator* animator, int hash) {
    const eng::AnimatorStateInfo state = GetStateInfo(animator, 0);
    return state.shortNameHash == hash ? state.normalizedTime : 1.0f;
}

// A looping state is finished from its first frame, since it has no end to wait for; a non-looping
// one at 0.99 is not, at 1.0 it is. An unusable animator is never finished, so a loop waiting on
// this alone goes on while the animator stays disabled.
bool AnimatorUtil::IsFinished(const eng::Animator* animator) {
    if (!IsUsable(animator))
        return false;
    const eng::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.loop || state.normalizedTime >= 1.0f;
}

void AnimatorUtil::PlayHash(eng::Animator* animator, int hash) {
    if (animator == nullptr)
        throw eng::NullReferenceException("AnimatorUtil::PlayHash was given no animator");
    if (!eng::Alive(animator))
        throw eng::MissingReferenceException("AnimatorUtil::PlayHash was given a destroyed animator");
    // A live but disabled animator is skipped without an error, unlike the two cases above.
    if (animator->isActiveAndEnabled())
        animator->Play(hash, -1, eng::Animator::kDefaultStartTime);
}

void AnimatorUtil::PlayByName(eng::Animator* animator, const std::string& state, int layer,
                              float normalizedTime) {
    const int hash = eng::Animator::StringToHash(state);
    if (IsUsable(animator))
        animator->Play(hash, layer, normalizedTime);
}

void AnimatorUtil::PlayHashAt(eng::Animator* animator, int hash, int layer, float normalizedTime) {
    if (IsUsable(animator))
        animator->Play(hash, layer, normalizedTime);
}

// A value given while the animator is unusable is dropped, not kept for later, so the caller has
// to set it again once the animator is enabled. The trigger methods below behave the same way.
void AnimatorUtil::SetBoolSafe(eng::Animator* animator, const std::string& parameter, bool value) {
    if (IsUsable(animator))
        animator->SetBool(parameter, value);
}

void AnimatorUtil::SetTriggerByName(eng::Animator* animator, const std::string& parameter) {
    if (IsUsable(animator))
        animator->SetTrigger(parameter);
}

void AnimatorUtil::SetTriggerHash(eng::Animator* animator, int id) {
    if (IsUsable(animator))
        animator->SetTrigger(id);
}

void AnimatorUtil::ResetTriggerByName(eng::Animator* animator, const std::string& parameter) {
    if (IsUsable(animator))
        animator->ResetTrigger(parameter);
}

void AnimatorUtil::ResetTriggerHash(eng::Animator* animator, int id) {
    if (IsUsable(animator))
        animator->ResetTrigger(id);
}

}  // namespace game
