#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/curves/CurveError.h"
#include "game/core/curves/LinearCurve.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/RoundedCurve.h"
#include "support/EngineTest.h"

namespace rounded_curve_test {

using game::RoundedCurve;
using game::ValueRange;

// A piece as its first, middle (corners only) and last key.
struct Piece {
    double duration;
    std::vector<double> values;
};

struct Case {
    const char* name;
    std::vector<ValueRange> keys;
    double smoothing;
    std::vector<Piece> pieces;
};

class RoundedCurveTest : public EngineTest {
protected:
    RoundedCurveTest() { eng::Time::set_maximumDeltaTime(10.0f); }
    bool Frame(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        return true;
    }
};

TEST_F(RoundedCurveTest, PiecesFollowTheKeysWithCornersTrimmedByTheShorterNeighbour) {
    const std::vector<Case> cases = {
        {"a peak, s 0.3: line, corner, line",
         {{0, 0}, {1, 10}, {2, 0}},
         0.3,
         {{0.7, {0, 7}}, {0.6, {7, 10, 7}}, {0.7, {7, 0}}}},
        {"a peak, s 1: one corner over the whole table", {{0, 0}, {1, 10}, {2, 0}}, 1.0, {{2.0, {0, 10, 0}}}},
        // 0.3 of the shorter interval (1 s), not of each interval's own length.
        {"unequal intervals, s 0.3",
         {{0, 0}, {1, 0}, {3, 4}},
         0.3,
         {{0.7, {0, 0}}, {0.6, {0, 0, 0.6}}, {1.7, {0.6, 4}}}},
        {"one interval: a straight line", {{0, 2}, {4, 6}}, 0.0, {{4.0, {2, 6}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundedCurve curve(c.keys, c.smoothing);
        ASSERT_EQ(curve.SegmentCount(), c.pieces.size());
        double total = 0.0;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& points = curve.Segment(i).points();
            EXPECT_NEAR(curve.Segment(i).GetDuration(), c.pieces[i].duration, 1e-9);
            ASSERT_EQ(points.size(), c.pieces[i].values.size());
            for (std::size_t k = 0; k < points.size(); ++k)
                EXPECT_NEAR(points[k].y, c.pieces[i].values[k], 1e-9) << "key " << k;
            total += curve.Segment(i).GetDuration();
        }
        EXPECT_NEAR(total, c.keys.back().x, 1e-9) << "no gap and no overlap";
        EXPECT_TRUE(curve.IsFinished()) << "finished until started";
    }
    EXPECT_NEAR(RoundedCurve({{0, 0}, {1, 10}, {2, 0}}, 1.0).Segment(0).Evaluate(0.5), 5.0, 1e-9)
        << "the single corner's midpoint";
}

TEST_F(RoundedCurveTest, ALongFrameSkipsTheShortPiecesItCoversAndStartsTheRightOneWithTheOvershoot) {
    // Pieces of 0.007, 0.006, 0.004 and 0.006 s, then a line of 1.977 s: two 1/60 s frames cover them.
    const std::vector<ValueRange> keys{{0, 0}, {0.01, 1}, {0.02, 2}, {2, 3}};
    const game::LinearCurve straight(keys);
    RoundedCurve curve(keys, 0.3);
    ASSERT_EQ(curve.SegmentCount(), 5u);
    const double start = eng::Time::timeAsDouble();
    curve.Start();
    EXPECT_FALSE(curve.IsFinished());
    Frame(1.0 / 60.0);
    curve.Update();
    EXPECT_EQ(curve.SegmentIndex(), 2) << "the middle line, past the first line and corner";
    EXPECT_NEAR(curve.GetValue(), straight.Evaluate(eng::Time::timeAsDouble() - start), 1e-4);
    Frame(1.0 / 60.0);
    curve.Update();
    EXPECT_EQ(curve.SegmentIndex(), 4) << "the last line, past the second corner";
    EXPECT_NEAR(curve.GetValue(), straight.Evaluate(eng::Time::timeAsDouble() - start), 1e-4);
    Frame(2.0);
    curve.Update();
    EXPECT_TRUE(curve.IsFinished());
    EXPECT_EQ(curve.SegmentIndex(), 4) << "it stays on the last piece";
    EXPECT_DOUBLE_EQ(curve.GetValue(), 3.0) << "holding the last key";
}

TEST_F(RoundedCurveTest, ATableTheCurvesRefuseIsACurveError) {
    EXPECT_THROW(RoundedCurve({{0.5, 0}, {1, 1}, {2, 0}}, 0.3), game::CurveError) << "a first time not 0";
    EXPECT_THROW(RoundedCurve({{0, 0}, {2, 1}, {1, 0}}, 0.3), game::CurveError) << "a falling time";
}

TEST_F(RoundedCurveTest, EveryFlightKeyTableBuildsARoundedCurve) {
    for (const auto& [name, keys] : game::EventCommands::FlightKeys()) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(RoundedCurve(keys, 0.4));
        // The descents' x and y tables are played with a smoothing of 1: corners over pairs of intervals.
        const int route = std::stoi(name.substr(0, 2));
        if (route >= 15 && route <= 21) {
            EXPECT_EQ((keys.size() - 1) % 2, 0u);
            EXPECT_NO_THROW(RoundedCurve(keys, 1.0));
        }
    }
}

}  // namespace rounded_curve_test
