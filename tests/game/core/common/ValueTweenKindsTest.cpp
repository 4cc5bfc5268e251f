#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Slerp.h"
#include "engine/math/Vector.h"
#include "game/core/common/FloatTween.h"
#include "game/core/common/Vector2Tween.h"
#include "game/core/common/Vector3Tween.h"
#include "support/EngineTest.h"

namespace {

TEST(ValueTweenKindsTest, TheFloatTweenClampsItsProgressToTheTwoEnds) {
    game::FloatTween tween;
    tween.from = 2.0f;
    tween.to = 4.0f;
    struct Case {
        float t;
        float value;
    };
    for (const Case& c : std::vector<Case>{{1.5f, 4.0f}, {-0.5f, 2.0f}, {0.25f, 2.5f}, {1.0f, 4.0f}}) {
        EXPECT_FLOAT_EQ(tween.Evaluate(c.t), c.value) << c.t;
        EXPECT_FLOAT_EQ(tween.current, c.value) << "the value is stored too";
    }
}

TEST(ValueTweenKindsTest, TheVectorTweensInterpolateStraightUnlessTheArcIsChosen) {
    game::Vector2Tween flat;
    flat.from = {0, 0};
    flat.to = {4, 8};
    EXPECT_EQ(flat.Evaluate(0.5f), eng::Vector2(2, 4));
    EXPECT_EQ(flat.Evaluate(2.0f), eng::Vector2(4, 8)) << "clamped";

    game::Vector3Tween tween;
    tween.from = {1, 0, 0};
    tween.to = {0, 1, 0};
    EXPECT_EQ(tween.GetInterpolation(), 0) << "a new tween is linear";
    EXPECT_EQ(tween.Evaluate(0.5f), eng::Vector3(0.5f, 0.5f, 0));

    tween.SetInterpolation(1);
    const eng::Vector3 half = tween.Evaluate(0.5f);
    EXPECT_NEAR(half.x, std::sqrt(0.5f), 1e-5f) << "on the arc the length stays 1";
    EXPECT_NEAR(half.y, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(tween.current, half);
    EXPECT_NEAR(tween.Evaluate(3.0f).y, 1.0f, 1e-5f) << "clamped";
}

// The three kinds on one curve, stepped in an owner's Update once per frame.
class KindsOwner final : public eng::MonoBehaviour {
public:
    game::Vector2Tween flat;
    game::FloatTween single;
    game::Vector3Tween straight;
    void Update() override {
        flat.Update();
        single.Update();
        straight.Update();
    }
};

// Quarter-second frames keep every sum exact.
class ValueTweenKindsDrivenTest : public EngineTest {
protected:
    ValueTweenKindsDrivenTest() { host.SetFrameDuration(0.25); }

    KindsOwner* owner = eng::GameObject::Create("Owner")->AddComponent<KindsOwner>();
};

TEST_F(ValueTweenKindsDrivenTest, AnOvershootingCurveCarriesOnlyTheTwoFloatTweenPastItsEnd) {
    // The curve reaches 1.5 at the end.
    const eng::AnimationCurve overshoot = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.5f);
    owner->flat.curve = overshoot;
    owner->flat.Start({0, 0}, {4, 8}, 1.0f);
    owner->single.curve = overshoot;
    owner->single.Start(0.0f, 4.0f, 1.0f);
    owner->straight.curve = overshoot;
    owner->straight.Start({0, 0, 0}, {4, 0, 0}, 1.0f);
    Frames(3);
    // Three quarters of the time: the curve gives 1.125.
    EXPECT_EQ(owner->flat.current, eng::Vector2(4.5f, 9.0f)) << "past the end, as the curve goes";
    EXPECT_FLOAT_EQ(owner->single.current, 4.0f) << "the float tween stops at its end";
    EXPECT_FLOAT_EQ(owner->straight.current.x, 4.0f) << "so does the straight three-float tween";
    Frames(1);
    EXPECT_FALSE(owner->flat.playing);
    EXPECT_EQ(owner->flat.current, eng::Vector2(4, 8)) << "the end value exactly when the time runs out";
}

TEST(ValueTweenKindsTest, SlerpMovesTheLengthLinearlyAndTurnsOppositeDirectionsAtRightAngles) {
    const eng::Vector3 grown = eng::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    EXPECT_NEAR(grown.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(grown.x, grown.z, 1e-5f);

    const eng::Vector3 turned = eng::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(turned.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f) << "half way round, not through the origin";

    EXPECT_EQ(eng::Slerp({0, 0, 0}, {0, 2, 0}, 0.5f), eng::Vector3(0, 1, 0)) << "no direction: linear";
}

}  // namespace
