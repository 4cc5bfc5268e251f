#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"

namespace game {

// Animator calls that are harmless on a missing, destroyed, inactive or disabled animator: queries then work
// on an all-zero state record (hash 0, time 0, not looping) and commands do nothing. Main thread only.
class AnimatorUtil {
public:
    AnimatorUtil() = delete;

    static bool IsStateHash(const eng::AnimatorStateInfo& state, int hash);
    static bool IsStateInList(const eng::AnimatorStateInfo& state, const std::vector<int>& hashes);
    // Layer 0's state; hash 0 matches the zero record of an unusable animator.
    static bool CheckState(const eng::Animator* animator, int hash);
    static bool CheckAnyState(const eng::Animator* animator, const std::vector<int>& hashes);
    // Layer 0's normalised time; 0 when not usable.
    static float GetStateTime(const eng::Animator* animator);
    // Layer 0's normalised time when its state is `hash`, otherwise 1.
    static float GetStateTimeIf(const eng::Animator* animator, int hash);
    // True at once for a looping state, else once the normalised time reaches 1; false when not usable.
    static bool IsFinished(const eng::Animator* animator);
    static eng::AnimatorStateInfo GetStateInfo(const eng::Animator* animator, int layer);

    // The caller passes an existing animator: null is a NullReferenceException, a destroyed one a
    // MissingReferenceException. Plays on the default layer from the engine's default start time when the
    // animator is active and enabled.
    static void PlayHash(eng::Animator* animator, int hash);
    static void PlayByName(eng::Animator* animator, const std::string& state, int layer,
                           float normalizedTime);
    static void PlayHashAt(eng::Animator* animator, int hash, int layer, float normalizedTime);
    static void SetBoolSafe(eng::Animator* animator, const std::string& parameter, bool value);
    static void SetTriggerByName(eng::Animator* animator, const std::string& parameter);
    static void SetTriggerHash(eng::Animator* animator, int id);
    static void ResetTriggerByName(eng::Animator* animator, const std::string& parameter);
    static void ResetTriggerHash(eng::Animator* animator, int id);

private:
    static bool IsUsable(const eng::Animator* animator);
};

}  // namespace game
