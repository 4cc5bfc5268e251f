#include "game/core/common/ValueTween.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace {

// A float tween that counts the frames the curve was asked for.
struct CountingTween final : game::ValueTween<float> {
    int applied = 0;

    float ApplyProgress(float value) override {
        ++applied;
        current = from + (to - from) * value;
        return current;
    }
};

// Steps the tween in its Update, as an owner does.
class TweenOwner final : public eng::MonoBehaviour {
public:
    CountingTween tween;
    void Update() override { tween.Update(); }
};

// Quarter-second frames keep every sum exact.
class ValueTweenTest : public EngineTest {
protected:
    ValueTweenTest() { host.SetFrameDuration(0.25); }

    CountingTween& Tween() { return owner->tween; }

    TweenOwner* owner = eng::GameObject::Create("Owner")->AddComponent<TweenOwner>();
};

TEST_F(ValueTweenTest, ANewTweenIsIdleOnTheStraightLine) {
    const CountingTween tween;
    EXPECT_FALSE(tween.playing);
    EXPECT_FLOAT_EQ(tween.curve.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(tween.curve.Evaluate(1.0f), 1.0f);
}

TEST_F(ValueTweenTest, ADurationOfZeroEndsOnTheFirstUpdateAtTheEndValue) {
    Tween().Start(3.0f, 9.0f, 0.0f);
    EXPECT_EQ(Tween().current, 3.0f);
    Frames(1);
    EXPECT_FALSE(Tween().playing);
    EXPECT_EQ(Tween().current, 9.0f);
    EXPECT_EQ(Tween().applied, 0);
}

TEST_F(ValueTweenTest, AFrameLongerThanTheTimeLeftEndsExactlyAtTheEndValue) {
    // A curve that overshoots would leave the last computed value past the end: the end value is set as it
    // is.
    Tween().curve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.5f);
    Tween().Start(0.0f, 8.0f, 1.0f);
    Frames(3);
    EXPECT_EQ(Tween().applied, 3);
    EXPECT_FLOAT_EQ(Tween().current, 0.75f * 1.5f * 8.0f);

    // A long frame (the engine caps a frame's delta at a third of a second): 0.75 + 1/3 passes the end.
    host.SetFrameDuration(1.0);
    Frames(1);
    EXPECT_FALSE(Tween().playing);
    EXPECT_EQ(Tween().current, 8.0f);
    EXPECT_EQ(Tween().elapsed, 1.0f);
    EXPECT_EQ(Tween().applied, 3) << "the last frame sets the end value without the curve";
    Frames(1);
    EXPECT_EQ(Tween().applied, 3) << "an ended tween does not advance";
}

TEST_F(ValueTweenTest, AReverseContinuesFromWhereTheValueStands) {
    Tween().Start(0.0f, 8.0f, 1.0f);
    Frames(1);
    ASSERT_EQ(Tween().current, 2.0f);

    Tween().Reverse();
    EXPECT_EQ(Tween().from, 8.0f);
    EXPECT_EQ(Tween().to, 0.0f);
    EXPECT_EQ(Tween().elapsed, 0.75f) << "the quarter played becomes the quarter left";
    EXPECT_TRUE(Tween().playing);
    Frames(1);
    EXPECT_FALSE(Tween().playing);
    EXPECT_EQ(Tween().current, 0.0f) << "back at the old start a quarter later";
}

TEST_F(ValueTweenTest, ALoopTurnsRoundAtEachEndAndNeverStops) {
    Tween().StartLoop(0.0f, 4.0f, 0.5f);
    const float expected[] = {2.0f, 4.0f, 2.0f, 0.0f, 2.0f, 4.0f};
    for (const float value : expected) {
        Frames(1);
        EXPECT_TRUE(Tween().playing);
        EXPECT_EQ(Tween().current, value);
    }
    EXPECT_TRUE(Tween().loop);
}

TEST_F(ValueTweenTest, TheStartOffsetHoldsTheProgressAtZeroUntilItPasses) {
    Tween().Start(0.0f, 8.0f, 1.0f);
    Tween().startOffset = 0.5f;
    Frames(2);
    EXPECT_EQ(Tween().current, 0.0f);
    Frames(1);
    EXPECT_EQ(Tween().current, 4.0f) << "half of the time after the offset";
    Tween().Start(0.0f, 8.0f, 1.0f);
    EXPECT_EQ(Tween().startOffset, 0.0f) << "every start puts the offset back";
}

}  // namespace
