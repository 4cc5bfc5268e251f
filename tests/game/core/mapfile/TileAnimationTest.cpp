/*
 * Checks animated map tiles from their frame lists up to the query that finds them in a grid. A
 * tile that has not been advanced takes its frame from the clock passed in, while Advance gives it
 * an elapsed time of its own. Tilesets supply the frame lists with global tile ids, and a grid's
 * layers hold the tiles by quad.
 */
#include "game/core/mapfile/TileAnimation.h"

#include <gtest/gtest.h>

#include "game/core/mapfile/MapLayerNames.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/MapTileset.h"

namespace {

using game::TileAnimation;
using game::TileFrame;

// Tile 5 for 100 and then tile 6 for 200, so one pass lasts 300. Each call makes a new list.
TileAnimation::Frames TwoFrames() {
    return std::make_shared<std::vector<TileFrame>>(std::vector<TileFrame>{{100, 5}, {200, 6}});
}

TEST(TileAnimationTest, AnUnadvancedTileFollowsTheSharedClock) {
    const TileAnimation tile(5, TwoFrames());
    EXPECT_EQ(tile.totalDuration, 300);
    // The clock wraps at 300: 250 lies past the first 100 and shows tile 6, while 300 counts as 0
    // and shows tile 5 again.
    EXPECT_EQ(tile.CurrentTileId(250.0f), 6);
    EXPECT_EQ(tile.CurrentTileId(300.0f), 5);
    EXPECT_EQ(tile.CurrentTileId(50.0f), 5);
    const TileAnimation still(8, nullptr);
    EXPECT_FALSE(still.animated);
    EXPECT_EQ(still.CurrentTileId(250.0f), 8);
}

TEST(TileAnimationTest, APassEndsByLoopingOrStoppingAtItsEnd) {
    TileAnimation once(5, TwoFrames());
    once.Override(false, std::nullopt);
    // Without looping, 350 is cut to 300 and the frame index becomes 2, one past the last frame,
    // so it must not be used to index the list unchecked.
    once.Advance(350.0f);
    EXPECT_FLOAT_EQ(once.elapsed, 300.0f);
    EXPECT_EQ(once.loopCount, 1);
    EXPECT_TRUE(once.IsFinished());
    EXPECT_EQ(once.CurrentFrameIndex(), 2);

    TileAnimation looping(5, TwoFrames());
    // A looping tile keeps the rest: 350 - 300 = 50.
    looping.Advance(350.0f);
    EXPECT_FLOAT_EQ(looping.elapsed, 50.0f);
    EXPECT_EQ(looping.loopCount, 1);
    EXPECT_FALSE(looping.IsFinished());

    TileAnimation slow(5, TwoFrames());
    // The factor stretches the pass, so an advance of 100 counts as 100 / 2 = 50.
    slow.Override(std::nullopt, 2.0f);
    slow.Advance(100.0f);
    EXPECT_FLOAT_EQ(slow.elapsed, 50.0f);
}

TEST(TileAnimationTest, ConfiguredTilesWaitForStartAndResetToTheirDefaults) {
    TileAnimation tile(5, TwoFrames());
    tile.Configure(false, true);
    EXPECT_EQ(tile.baseTileId, 6) << "reversed: the first frame is the old last one";
    tile.Advance(50.0f);
    EXPECT_FLOAT_EQ(tile.elapsed, 0.0f) << "stopped until started";
    tile.Start();
    tile.Advance(50.0f);
    EXPECT_FLOAT_EQ(tile.elapsed, 50.0f);
    tile.Reset();
    EXPECT_FALSE(tile.playing);
    EXPECT_FLOAT_EQ(tile.elapsed, 0.0f);
}

TEST(TileAnimationTest, TilesetFramesTurnGlobalOnceAndAreCached) {
    game::MapTileset tileset;
    // Local id 3 becomes 101 + 3 = 104, and the frame ids 3 and 4 become 104 and 105.
    tileset.firstgid = 101;
    tileset.tiles.push_back({3, {{100, 3}, {100, 4}}, {}});
    const auto first = tileset.GetAnimationFrames(104);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)[0].tileid, 104);
    EXPECT_EQ((*first)[1].tileid, 105);
    // The same pointer comes back, and its first id is still 104, so firstgid was not added a
    // second time.
    EXPECT_EQ(tileset.GetAnimationFrames(104), first);
    EXPECT_EQ((*tileset.GetAnimationFrames(104))[0].tileid, 104);
    // Tile 102 has local id 1, for which the tileset has no entry.
    EXPECT_EQ(tileset.GetAnimationFrames(102), nullptr);
}

TEST(TileAnimationTest, TheRectangleQueryListsAnimatedTilesOfDrawingLayersByQuadThenLayer) {
    game::MapTileGrid grid;
    for (int q = 0; q < 3; ++q) {
        const auto x = static_cast<float>(q);
        // The four corners of a quad share one point, which puts quads 0, 1 and 2 at x = 0, 1 and
        // 2.
        for (int v = 0; v < 4; ++v)
            grid.vertices.emplace_back(x, 0.0f, 0.0f);
    }
    const auto animated = [] { return std::make_shared<TileAnimation>(1, TwoFrames()); };
    game::MapLayerRecord ground;
    ground.name = game::MapLayerNames::kGround;
    game::MapLayerRecord plane;
    plane.name = "plane_1";
    // The ground's middle quad has no animation, so the query must step over a null tile.
    grid.layers.emplace_back(ground,
                             std::vector<std::shared_ptr<TileAnimation>>{animated(), nullptr, animated()},
                             nullptr, "", "");
    grid.layers.emplace_back(plane,
                             std::vector<std::shared_ptr<TileAnimation>>{animated(), animated(), animated()},
                             nullptr, "", "");
    EXPECT_TRUE(grid.layers[0].hasAnimatedTiles);
    EXPECT_EQ(grid.layers[1].kind, 3) << "a picture plane is no drawing layer";
    const auto found = grid.AnimatedTilesInRect(0.0f, 0.0f, 3.0f, 1.0f, -1);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], grid.layers[0].tiles[0]);
    EXPECT_EQ(found[1], grid.layers[0].tiles[2]);
    EXPECT_TRUE(grid.AnimatedTilesInRect(0.0f, 0.0f, 3.0f, 1.0f, 10).empty());
    // Starting at x = 1 leaves out quad 0, and quad 1 is null on the ground, so only quad 2 is
    // found. The last argument still admits the ground at 9 but not at 10.
    EXPECT_EQ(grid.AnimatedTilesInRect(1.0f, 0.0f, 5.0f, 1.0f, 9).size(), 1u);
}

}  // namespace
