#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/curves/CurveError.h"
#include "game/core/curves/LinearCurve.h"
#include "game/core/curves/PlayableBezierCurve.h"
#include "game/core/curves/PlayableCurve.h"
#include "support/EngineTest.h"

namespace {

using game::BezierCurve;
using game::CurveError;
using game::LinearCurve;
using game::ValueRange;

TEST(CurveTest, LinearEvaluation) {
    const struct {
        std::vector<ValueRange> points;
        double x;
        double y;
    } cases[] = {
        {{{0, 10}, {1, 20}}, 0.25, 12.5},
        {{{0, 10}, {1, 20}}, 2, 20},
        {{{0, 10}, {1, 20}}, -1, 20},      // outside the points: the last value, not the first
        {{{0, 0}, {1, 5}, {1, 9}}, 1, 5},  // the lower segment answers at a shared end
        {{{0, 0}, {1, 5}, {1, 9}, {3, 1}}, 2, 5},
        {{{0, 3}, {0, 7}, {1, 9}}, 0, 3},  // a step at the start: no 0 / 0
        {{{0, 4}}, 100, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(LinearCurve(c.points).Evaluate(c.x), c.y);
    }
    const auto ramp = LinearCurve::MakeRamp(0.5f, 1.0f, 0.0f);
    ASSERT_EQ(ramp.size(), 2u);
    EXPECT_EQ(ramp[0].x, 0.0);
    EXPECT_EQ(ramp[0].y, 1.0);
    EXPECT_EQ(ramp[1].x, 0.5);
    EXPECT_EQ(ramp[1].y, 0.0);
}

TEST(CurveTest, BadPointListsAreRejected) {
    try {
        LinearCurve({{0, 0}, {2, 1}, {1, 3}});
        ADD_FAILURE() << "no error";
    } catch (const CurveError& e) {
        EXPECT_NE(e.message().find(" 2 "), std::string::npos) << e.message();
        EXPECT_NE(e.message().find("x = 1"), std::string::npos) << e.message();
    }
    EXPECT_THROW(LinearCurve({{0.5, 0}, {1, 1}}), CurveError);
    EXPECT_THROW(LinearCurve({}), eng::IndexOutOfRangeException);
    EXPECT_EQ(game::NamedLookupError("walk_left").message(), "walk_left");
}

TEST(CurveTest, BezierEvaluation) {
    BezierCurve hump({{0, 0}, {1, 10}, {2, 0}});
    EXPECT_DOUBLE_EQ(hump.Evaluate(0.5), 5.0);
    EXPECT_DOUBLE_EQ(hump.Evaluate(0.0), 0.0);
    EXPECT_DOUBLE_EQ(hump.Evaluate(1.0), 0.0);
    EXPECT_DOUBLE_EQ(hump.Evaluate(0.25), 3.75);

    BezierCurve line({{0, 2}, {4, 6}});
    for (double t : {0.0, 0.3, 0.5, 1.0})
        EXPECT_DOUBLE_EQ(line.Evaluate(t), 2 + 4 * t);

    BezierCurve cubic({{0, 0}, {1, 0}, {2, 1}, {3, 1}});
    EXPECT_DOUBLE_EQ(cubic.Evaluate(0.5), 0.5);
    EXPECT_THROW(BezierCurve({{0, 1}}), eng::ArgumentException);
    EXPECT_THROW(BezierCurve({{0, 1}, {-1, 2}}), CurveError);
}

class PlayedCurveTest : public EngineTest {
protected:
    PlayedCurveTest() { host.SetFrameDuration(0.25); }
};

TEST_F(PlayedCurveTest, PlayableCurvesFollowGameTime) {
    game::PlayableCurve fade({{0, 1}, {2, 0}});
    fade.Play();
    EXPECT_EQ(fade.EvaluateNow(), 1.0);
    EXPECT_TRUE(fade.IsSet());
    Frames(2);
    EXPECT_DOUBLE_EQ(fade.EvaluateNow(), 0.75);
    fade.SetPaused(true);
    EXPECT_TRUE(fade.IsPaused());
    Frames(4);
    EXPECT_DOUBLE_EQ(fade.GetTime(), 0.5);
    fade.SetPaused(false);
    Frames(6);
    EXPECT_TRUE(fade.IsFinished());
    EXPECT_EQ(fade.EvaluateNow(), fade.GetEndValue());

    fade.PlayFrom(fade.GetDuration());
    EXPECT_TRUE(fade.IsFinished());
    fade.Clear();
    EXPECT_FALSE(fade.IsSet());

    game::PlayableBezierCurve hump({{0, 0}, {1, 10}, {2, 0}});
    hump.Play();
    Frames(4);
    EXPECT_DOUBLE_EQ(hump.EvaluateNow(), 5.0) << "half the duration is parameter 0.5";
}

TEST_F(PlayedCurveTest, ACurveWithoutTimeSourceCannotPlay) {
    LinearCurve plain({{0, 1}, {1, 2}});
    console().Clear();
    plain.Play();
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    EXPECT_FALSE(plain.IsFinished());
    EXPECT_FALSE(plain.IsSet());
    EXPECT_EQ(plain.GetTime(), 0.0);
    EXPECT_EQ(plain.EvaluateNow(), 1.0);
}

}  // namespace
