/*
 * Covers the geometry of a rectangle stored as a corner plus a size that may be negative: point
 * containment, overlap, edge setters and conversion to normalised coordinates.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly) {
    Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    EXPECT_TRUE(r.Contains(Vector2(0.0f, 0.0f)));
    EXPECT_TRUE(r.Contains(Vector2(9.99f, 4.99f)));
    EXPECT_FALSE(r.Contains(Vector2(10.0f, 2.0f)));
    EXPECT_FALSE(r.Contains(Vector2(2.0f, 5.0f)));
    EXPECT_FALSE(r.Contains(Vector2(-0.01f, 2.0f)));
    EXPECT_TRUE(r.Contains(Vector3(1.0f, 1.0f, 99.0f)));  // z is ignored

    // The negative size makes this rectangle run from 10 down to 0 and from 5 down to 0. The
    // origin corner still counts as inside and the far one does not, so the included edge is the
    // starting one, not the smaller one.
    Rect inverted(10.0f, 5.0f, -10.0f, -5.0f);
    EXPECT_FALSE(inverted.Contains(Vector2(5.0f, 2.0f)));
    EXPECT_TRUE(inverted.Contains(Vector2(5.0f, 2.0f), true));
    EXPECT_TRUE(inverted.Contains(Vector2(10.0f, 5.0f), true));
    EXPECT_FALSE(inverted.Contains(Vector2(0.0f, 0.0f), true));
}

TEST(RectTest, RectanglesSharingAnEdgeDoNotOverlap) {
    Rect a(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(a.Overlaps(Rect(9.0f, 9.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(a.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(a.Overlaps(Rect(0.0f, -5.0f, 5.0f, 5.0f)));
    // This covers 9 to 14 on both axes, but is recognised as overlapping only when inverted sizes
    // are allowed.
    Rect inverted(14.0f, 14.0f, -5.0f, -5.0f);
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect r = Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f);
    EXPECT_EQ(r, Rect(1.0f, 2.0f, 4.0f, 6.0f));
    // Keeping the right edge at 5 means the width must shrink to 5 - 3 = 2.
    r.set_xMin(3.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.width, 2.0f);
    r.set_yMax(10.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.height, 8.0f);
    r.set_center(Vector2(0.0f, 0.0f));
    EXPECT_EQ(r, Rect(-1.0f, -4.0f, 2.0f, 8.0f));
    EXPECT_EQ(r.size(), Vector2(2.0f, 8.0f));
    EXPECT_EQ(r.position(), Vector2(-1.0f, -4.0f));
    // 1 / 4 gives 0.25, while 3 / 2 = 1.5 is clamped to 1.
    EXPECT_EQ(Rect::PointToNormalized(Rect(0.0f, 0.0f, 4.0f, 2.0f), Vector2(1.0f, 3.0f)),
              Vector2(0.25f, 1.0f));
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(0.0f, 0.0f, 4.0f, 2.0f), Vector2(0.5f, 0.5f)),
              Vector2(2.0f, 1.0f));
}

}  // namespace
}  // namespace eng
