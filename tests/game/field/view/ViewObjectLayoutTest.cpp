/*
 * Checks the arithmetic that turns an object's map position into a display position, a sorting
 * depth and a map marker. A Frame carries the map, camera and loop settings shared by all objects,
 * and Place reads it to fill in the display and marker of one Item. Each test starts from the same
 * simple frame and changes only the fields it is about, so the expected numbers can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/field/view/ViewObjectLayout.h"

namespace {

using game::ViewObjectLayout;
using Kind = ViewObjectLayout::DepthKind;

// A 1000 x 800 map with a 512 x 288 main view (margins 288 and 176), camera and map camera at the origin.
ViewObjectLayout::Frame MakeFrame() {
    // Each margin is half the view plus 32: 512 / 2 + 32 = 288 and 288 / 2 + 32 = 176.
    ViewObjectLayout::Frame frame;
    frame.mapWidth = 1000.0f;
    frame.mapHeight = 800.0f;
    frame.marginMain = {288.0f, 176.0f};
    return frame;
}

ViewObjectLayout::Item At(float x, float y, Kind kind = Kind::Plain) {
    ViewObjectLayout::Item item;
    // The z of 249 matches no expected depth, so a test would notice if it were passed through to
    // the display.
    item.position = {x, y, 249.0f};
    item.kind = kind;
    return item;
}

TEST(ViewObjectLayoutTest, AnObjectAcrossTheSeamOfALoopingMapIsDrawnOnThePlayersSide) {
    struct Case {
        bool loopX;
        float mapWidth;
        float expectedX;
    };
    // The player left of the centre (sign -1), the camera at x -380, the object at x 450:
    // |-288 - 380 - 450| = 1118 > 1000, so a looping map draws it a map width to the left.
    for (const Case& c : {Case{true, 1000.0f, -170.0f}, Case{false, 1000.0f, 830.0f},
                          Case{true, 500.0f, 830.0f}}) {  // narrower than twice the margin: never wraps
        ViewObjectLayout::Frame frame = MakeFrame();
        frame.loopX = c.loopX;
        frame.mapWidth = c.mapWidth;
        frame.camera = {-380.0f, 0.0f};
        frame.signX = -1.0f;
        ViewObjectLayout::Item item = At(450.0f, 0.0f);
        ViewObjectLayout::Place(frame, item);
        // Unwrapped, the x is 450 + 380 = 830; one map width less gives -170. The 500-wide map
        // stays at 830 because 500 is below 2 * 288 = 576.
        EXPECT_FLOAT_EQ(item.display.x, c.expectedX) << "loop " << c.loopX << ", width " << c.mapWidth;
    }
}

TEST(ViewObjectLayoutTest, TheDepthSortsByScreenRowAndTheActorsBodyAndBias) {
    const ViewObjectLayout::Frame frame = MakeFrame();
    struct Case {
        ViewObjectLayout::Item item;
        float depth;
    };
    // Differs from the actor below only in its bias of 1, which lowers the depth from 0 to -1.
    ViewObjectLayout::Item biased = At(0.0f, 16.0f, Kind::Actor);
    biased.bodyY = -2.0f;
    biased.sortBias = 1.0f;
    ViewObjectLayout::Item actor = biased;
    actor.sortBias = 0.0f;
    ViewObjectLayout::Item sunk = At(0.0f, 32.0f, Kind::SpriteChild);
    // The sprite offset counts towards the row: 32 - 16 sorts like a plain object at y 16, depth
    // 0.
    sunk.spriteY = -16.0f;
    // Rows are 16 high and each adds 2 to the depth, counted from y - 16. So y 0 and y 15 both
    // fall in row -1, depth -2, and y 16 opens row 0.
    for (const Case& c : {Case{At(0.0f, 0.0f), -2.0f}, Case{At(0.0f, 15.0f), -2.0f},
                          Case{At(0.0f, 16.0f), 0.0f}, Case{actor, 0.0f}, Case{biased, -1.0f},
                          Case{sunk, 0.0f}, Case{At(0.0f, 500.0f, Kind::FrontRow), -28.0f}}) {
        ViewObjectLayout::Item item = c.item;
        ViewObjectLayout::Place(frame, item);
        EXPECT_FLOAT_EQ(item.display.z, c.depth) << "y " << c.item.position.y;
    }
    EXPECT_FLOAT_EQ(ViewObjectLayout::RowDepth(8.5f), 0.0f) << "halves round to even: 8";
    EXPECT_FLOAT_EQ(ViewObjectLayout::RowDepth(15.5f), 2.0f) << "halves round to even: 16";
}

TEST(ViewObjectLayoutTest, LayerFactorsScaleTheOffsetAndADetachedObjectStaysAtTheOrigin) {
    ViewObjectLayout::Frame frame = MakeFrame();
    const std::map<std::int32_t, eng::Vector2> factors{{10, {0.5f, 2.0f}}};
    // The frame keeps a pointer to the map, so the map has to outlive every Place call made with
    // it.
    frame.layerFactors = &factors;
    frame.camera = {10.0f, 10.0f};
    ViewObjectLayout::Item scaled = At(50.0f, 30.0f);
    scaled.layer = 10;
    ViewObjectLayout::Item plain = At(50.0f, 30.0f);
    plain.layer = 9;
    ViewObjectLayout::Item detached = At(50.0f, 30.0f);
    detached.detached = true;
    detached.hasMarker = true;
    detached.marker = {7.0f, 7.0f, 7.0f};
    for (ViewObjectLayout::Item* item : {&scaled, &plain, &detached})
        ViewObjectLayout::Place(frame, *item);
    // The camera is subtracted before scaling: (50 - 10) * 0.5 = 20 and (30 - 10) * 2 = 40.
    EXPECT_FLOAT_EQ(scaled.display.x, 20.0f);
    EXPECT_FLOAT_EQ(scaled.display.y, 40.0f);
    EXPECT_FLOAT_EQ(plain.display.x, 40.0f) << "a layer without a factor is unscaled";
    EXPECT_EQ(detached.display, (eng::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(detached.marker, (eng::Vector3{7.0f, 7.0f, 7.0f})) << "nothing else is written";
}

TEST(ViewObjectLayoutTest, TheMapCamerasReferenceStaysInsideTheMapAndItsMarkerIgnoresTheLoopFlags) {
    ViewObjectLayout::Frame frame = MakeFrame();
    frame.camera = {400.0f, -300.0f};
    // The reference may go as far as half the map less 272: 500 - 272 = 228 across and 400 - 272 =
    // 128 down.
    EXPECT_EQ(ViewObjectLayout::ClampReference(frame), (eng::Vector2{228.0f, -128.0f}));
    frame.mapWidth = 500.0f;
    // Half of 500 is less than 272, which leaves no room to move, so the reference is centred.
    EXPECT_FLOAT_EQ(ViewObjectLayout::ClampReference(frame).x, 0.0f) << "narrower than the map view";
    frame.loopX = true;
    // A looping axis has no edge to stop at, so the camera's x comes through unclamped.
    EXPECT_FLOAT_EQ(ViewObjectLayout::ClampReference(frame).x, 400.0f);

    // A 2000-wide map that does not loop: the marker of an object far to the right of a player on the left
    // still wraps (|-576 - 728 - 1000| > 2000), while its main display does not.
    frame = MakeFrame();
    frame.mapWidth = 2000.0f;
    frame.camera = {-900.0f, 0.0f};
    frame.mapCamera = {5.0f, 0.0f};
    frame.signX = -1.0f;
    ViewObjectLayout::Item item = At(1000.0f, 40.0f);
    item.hasMarker = true;
    ViewObjectLayout::Place(frame, item);
    // 1000 + 900, unwrapped. The main view's sum |-288 - 900 - 1000| = 2188 is over 2000 as well,
    // so it is the loop flag alone that prevents the wrap.
    EXPECT_FLOAT_EQ(item.display.x, 1900.0f);
    // The camera's -900 is clamped to -(1000 - 272) = -728. Subtracting that, adding the map
    // camera's 5 and wrapping once gives -267.
    EXPECT_FLOAT_EQ(item.marker.x, 1000.0f + 5.0f + 728.0f - 2000.0f);
    EXPECT_FLOAT_EQ(item.marker.y, 40.0f);
    EXPECT_FLOAT_EQ(item.marker.z, 2.0f) << "row of 40 - 16";
}

}  // namespace
