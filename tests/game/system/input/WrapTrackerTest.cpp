/*
 * Feeds positions to a WrapTracker and checks the shifted position and the count of map crossings.
 */
#include "game/system/input/WrapTracker.h"

#include <gtest/gtest.h>

namespace {

using game::WrapTracker;

TEST(WrapTracker, CrossingAnEdgeAddsAMapSizeOnATrackedAxisOnly) {
    // A map 10 tiles (160 pixels) wide: the player crosses the right edge from 150 to 5.
    WrapTracker tracked({10.0f, 4.0f}, {0.0f, 0.0f}, true, false);
    // Half the map, 80, is added to each position: 150 gives 230. The jump to 5 is longer than
    // half the map and counts as one crossing, so 5 + 160 + 80 gives 245.
    EXPECT_EQ(tracked.Update({150.0f, 0.0f}).x, 230.0f);
    EXPECT_EQ(tracked.Update({5.0f, 0.0f}).x, 245.0f);
    EXPECT_EQ(tracked.GetCrossings().x, 1.0f);
    EXPECT_EQ(tracked.Update({150.0f, 0.0f}).x, 230.0f) << "crossing back takes the map size off again";

    WrapTracker untracked({10.0f, 4.0f}, {0.0f, 0.0f}, false, false);
    EXPECT_EQ(untracked.Update({150.0f, 0.0f}).x, 230.0f);
    EXPECT_EQ(untracked.Update({5.0f, 0.0f}).x, 85.0f);
}

TEST(WrapTracker, SmallMovesAndTheFirstCallCountNoCrossing) {
    WrapTracker tracker({10.0f, 10.0f}, {3.0f, -2.0f}, true, true);
    const eng::Vector2 first = tracker.Update({-5000.0f, 900.0f});
    EXPECT_EQ(tracker.GetCrossings(), eng::Vector2(0.0f, 0.0f));
    EXPECT_EQ(first, eng::Vector2(-5000.0f + 80.0f + 3.0f, 900.0f + 80.0f - 2.0f)) << "the offset is added";
    // Both axes move 79 pixels, just under the half map of 80, so no crossing is counted.
    tracker.Update({-4921.0f, 821.0f});
    EXPECT_EQ(tracker.GetCrossings(), eng::Vector2(0.0f, 0.0f)) << "less than half the map each way";
    EXPECT_EQ(tracker.Update({-4921.0f, 821.0f}), eng::Vector2(-4921.0f + 83.0f, 821.0f + 78.0f));
}

}  // namespace
