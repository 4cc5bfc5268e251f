/*
 * Runs small coroutine helpers, a type-exact object view, an animator sync and a set of default
 * settings against a simulated engine. The coroutine tests start a routine on a behaviour and then
 * advance frames by hand, checking both what has happened before a frame passes and what has
 * happened after it. The animator test depends on the frame duration set on the host, because the
 * expected replay point is worked out from the game time those frames add up to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/core/AnimatorTimeSync.h"
#include "game/core/DeferredCallRoutine.h"
#include "game/core/HeldObjectView.h"
#include "game/core/ParallelPairRoutine.h"
#include "game/core/SettingsDefaults.h"
#include "support/EngineTest.h"

namespace {

class BaseBehaviour : public eng::MonoBehaviour {};
class DerivedBehaviour final : public BaseBehaviour {};

// Plays for `frames` frames, then calls back.
class FramesParticipant final : public game::PairParticipant {
public:
    explicit FramesParticipant(int count) : frames(count) {}
    // Each co_yield gives up one frame, so a count of 0 would finish in the first step. ended is
    // set before done is called, so whoever is called back already finds it true.
    eng::Routine PlayWithCallback(std::function<void()> done) override {
        for (int i = 0; i < frames; ++i)
            co_yield nullptr;
        ended = true;
        done();
    }
    int frames;
    bool ended = false;
};

using SmallRoutinesTest = EngineTest;

TEST_F(SmallRoutinesTest, AHeldObjectIsAnsweredOnlyAsItsExactTypeAndOnlyWhileAlive) {
    eng::GameObject* object = eng::GameObject::Create("Held");
    auto* derived = object->AddComponent<DerivedBehaviour>();
    const game::HeldObjectView view(derived);
    EXPECT_EQ(view.GetAs<DerivedBehaviour>(), derived);
    EXPECT_EQ(view.GetAs<BaseBehaviour>(), nullptr) << "a derived type is not the requested one";
    EXPECT_EQ(view.GetAs<eng::GameObject>(), nullptr);
    // The view still holds the old pointer after this, so the null answer below has to come from a
    // check that the object is alive, not from a cleared pointer.
    eng::Object::DestroyImmediate(object);
    EXPECT_EQ(view.GetAs<DerivedBehaviour>(), nullptr);
    EXPECT_EQ(game::HeldObjectView{}.GetAs<DerivedBehaviour>(), nullptr);
}

TEST_F(SmallRoutinesTest, AParallelPairEndsWithItsLongerParticipantAndAtOnceWithoutAny) {
    auto* owner = eng::GameObject::Create("Host")->AddComponent<BaseBehaviour>();
    // StartCoroutine runs the routine up to its first yield, so a routine with nothing to wait for
    // is finished when the call returns.
    eng::Coroutine none = owner->StartCoroutine(game::ParallelPairRoutine(owner, nullptr, nullptr));
    EXPECT_TRUE(none.IsFinished()) << "both missing: over in its first step, no frame";

    FramesParticipant shorter(1);
    FramesParticipant longer(3);
    eng::Coroutine pair = owner->StartCoroutine(game::ParallelPairRoutine(owner, &shorter, &longer));
    bool endedEarly = false;
    EXPECT_TRUE(host.RunUntil(
        [&] {
            // Sampled whenever the condition is evaluated and kept once true. Checking only after
            // the wait would miss a pair that finished first, since the longer participant might
            // have caught up by then.
            endedEarly = endedEarly || (pair.IsFinished() && !longer.ended);
            return pair.IsFinished();
        },
        5));
    EXPECT_FALSE(endedEarly) << "not before the longer one has ended";
    EXPECT_TRUE(shorter.ended);

    FramesParticipant again(1);
    eng::Coroutine byKeys = owner->StartCoroutine(game::ParallelPairRoutineByKeys(
        owner,
        [&](const std::string& key) -> game::PairParticipant* { return key == "a" ? &again : nullptr; }, "a",
        "missing"));
    EXPECT_TRUE(host.RunUntil([&] { return byKeys.IsFinished(); }, 3))
        << "a key without a participant counts as ended";
    EXPECT_TRUE(again.ended);
}

TEST_F(SmallRoutinesTest, TheAnimatorSyncReplaysAtTheClocksPointAndOnlyEverySecondEntry) {
    auto* animator = eng::GameObject::Create("Animated")->AddComponent<eng::Animator>();
    animator->DefineState("Idle", true, 2.0f);
    host.SetFrameDuration(0.25);
    // The state loops every 2 s, so 2.5 s of game time is 0.5 s into its second pass, and 0.5 / 2
    // gives the normalized time 0.25 expected below.
    Frames(10);  // 2.5 s of game time
    eng::AnimatorStateInfo idle;
    idle.fullPathHash = eng::Animator::StringToHash("Idle");
    idle.length = 2.0f;
    game::AnimatorTimeSync sync;

    sync.OnStateEnter(*animator, idle, 0);
    EXPECT_EQ(animator->playCount(), 1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "0.5 s into 2 s";
    // A replay makes the animator enter the state again. Without the flag that entry would start
    // another replay, and so on without end.
    sync.OnStateEnter(*animator, idle, 0);
    EXPECT_EQ(animator->playCount(), 1) << "the replay's own entry only clears the flag";
    EXPECT_FALSE(sync.replaying());
    sync.OnStateEnter(*animator, idle, 0);
    EXPECT_EQ(animator->playCount(), 2);
}

TEST_F(SmallRoutinesTest, TheDefaultsAndTheDeferredCall) {
    const game::SettingsDefaults defaults;
    EXPECT_EQ(defaults.firstId, 5003);
    EXPECT_EQ(defaults.secondId, 5004);
    EXPECT_TRUE(defaults.listA.empty() && defaults.listB.empty() && defaults.listC.empty() &&
                defaults.listD.empty());
    EXPECT_EQ(defaults.factor, 2.0f);

    auto* owner = eng::GameObject::Create("Host")->AddComponent<BaseBehaviour>();
    int calls = 0;
    owner->StartCoroutine(game::DeferredCallRoutine([&] { ++calls; }));
    EXPECT_EQ(calls, 0) << "not before the end of the frame";
    Frames(1);
    EXPECT_EQ(calls, 1);
    // An empty callback must get through the end of the frame without being invoked; calling an
    // empty std::function would throw.
    owner->StartCoroutine(game::DeferredCallRoutine(nullptr));
    Frames(1);
}

}  // namespace
