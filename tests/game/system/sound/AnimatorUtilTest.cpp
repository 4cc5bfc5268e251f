/*
 * Checks static helpers that query and command an animator which may be missing, usable, disabled,
 * inactive or destroyed. The fixture defines one looping and one non-looping state, and the tests
 * compare what the helpers answer with the animator's own play count, flags and triggers. Queries
 * tolerate an animator that is gone, while playing by hash throws on it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/system/sound/AnimatorUtil.h"
#include "support/EngineTest.h"

namespace {

using eng::Animator;
using game::AnimatorUtil;

class AnimatorUtilTest : public EngineTest {
protected:
    AnimatorUtilTest() : animator(eng::GameObject::Create("Actor")->AddComponent<Animator>()) {
        // The flag marks the state as looping: "Idle" loops and "Attack" does not, a difference
        // IsFinished depends on.
        animator->DefineState("Idle", true);
        animator->DefineState("Attack", false);
    }
    const int idle = Animator::StringToHash("Idle");
    const int attack = Animator::StringToHash("Attack");
    Animator* animator;
};

TEST_F(AnimatorUtilTest, AMissingAnimatorAnswersTheZeroRecord) {
    // A missing animator counts as being in a state with hash 0 at time 0, so asking for 0 matches
    // and asking for a real state does not.
    EXPECT_TRUE(AnimatorUtil::CheckState(nullptr, 0));
    EXPECT_FALSE(AnimatorUtil::CheckState(nullptr, idle));
    EXPECT_TRUE(AnimatorUtil::CheckAnyState(nullptr, {idle, 0}));
    EXPECT_FLOAT_EQ(AnimatorUtil::GetStateTimeIf(nullptr, 0), 0.0f);
    // A state that is not the current one answers 1.0, the time of a state played to its end.
    EXPECT_FLOAT_EQ(AnimatorUtil::GetStateTimeIf(nullptr, idle), 1.0f);
    EXPECT_FLOAT_EQ(AnimatorUtil::GetStateTime(nullptr), 0.0f);
    EXPECT_FALSE(AnimatorUtil::IsFinished(nullptr));
    // Commands do nothing; the name is still hashed.
    AnimatorUtil::PlayByName(nullptr, "Idle", 0, 0.0f);
    AnimatorUtil::SetBoolSafe(nullptr, "Run", true);
    // Playing by hash does not share this tolerance: a null animator throws.
    EXPECT_THROW(AnimatorUtil::PlayHash(nullptr, idle), eng::NullReferenceException);
}

TEST_F(AnimatorUtilTest, AUsableAnimatorAnswersItsCurrentState) {
    AnimatorUtil::PlayHash(animator, idle);
    EXPECT_TRUE(AnimatorUtil::CheckState(animator, idle));
    EXPECT_TRUE(AnimatorUtil::CheckAnyState(animator, {attack, idle}));
    EXPECT_TRUE(AnimatorUtil::IsFinished(animator));  // a looping state is finished at once

    // Starts halfway, so the non-looping state still has half its length to go and is not
    // finished; started at 1.0 below, it is finished at once.
    AnimatorUtil::PlayByName(animator, "Attack", 0, 0.5f);
    EXPECT_FALSE(AnimatorUtil::IsFinished(animator));
    EXPECT_FLOAT_EQ(AnimatorUtil::GetStateTimeIf(animator, attack), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorUtil::GetStateTimeIf(animator, idle), 1.0f);
    AnimatorUtil::PlayHashAt(animator, attack, 0, 1.0f);
    EXPECT_TRUE(AnimatorUtil::IsFinished(animator));
    EXPECT_FLOAT_EQ(AnimatorUtil::GetStateTime(animator), 1.0f);
    EXPECT_EQ(AnimatorUtil::GetStateInfo(animator, 0).shortNameHash, attack);

    AnimatorUtil::SetBoolSafe(animator, "Run", true);
    AnimatorUtil::SetTriggerByName(animator, "Hit");
    // The trigger is addressed by a bare number, with no name behind it, and has to be set and
    // reset just like a named one.
    AnimatorUtil::SetTriggerHash(animator, 77);
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Hit")));
    AnimatorUtil::ResetTriggerByName(animator, "Hit");
    AnimatorUtil::ResetTriggerHash(animator, 77);
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Hit")));
    EXPECT_FALSE(animator->IsTriggerSet(77));
}

TEST_F(AnimatorUtilTest, ADisabledInactiveOrDestroyedAnimatorIgnoresCommands) {
    animator->set_enabled(false);
    AnimatorUtil::SetBoolSafe(animator, "Run", true);
    AnimatorUtil::SetTriggerHash(animator, 5);
    AnimatorUtil::PlayHash(animator, attack);
    AnimatorUtil::PlayByName(animator, "Attack", 0, 0.0f);
    // Neither of the two play calls got through, by hash or by name, so the count stays at zero.
    EXPECT_EQ(animator->playCount(), 0);
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_FALSE(animator->IsTriggerSet(5));
    EXPECT_FALSE(AnimatorUtil::IsFinished(animator));

    // Enabled again, so the inactive object is now the only reason for the command to be ignored.
    animator->set_enabled(true);
    animator->gameObject()->SetActive(false);
    AnimatorUtil::PlayHashAt(animator, attack, 0, 0.0f);
    EXPECT_EQ(animator->playCount(), 0);

    eng::Object::DestroyImmediate(animator->gameObject());
    // After destruction the queries answer as they do for null, but playing by hash reports a
    // missing reference instead of a null one.
    EXPECT_TRUE(AnimatorUtil::CheckState(animator, 0));
    EXPECT_THROW(AnimatorUtil::PlayHash(animator, idle), eng::MissingReferenceException);
}

}  // namespace
