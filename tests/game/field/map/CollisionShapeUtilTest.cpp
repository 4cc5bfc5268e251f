/*
 * Checks how a layer's collision cells become bordered grids, region outlines and meshes. A small
 * map built in memory goes through the border step, while the region and mesh steps get literal
 * grids, so a failure points at one step. The shape-set tests then run a whole layer and compare
 * the two forms of the result. The expected corners can be worked out by hand: a cell is 16 units
 * wide, the grid is centred on the origin and row 0 is at the top.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/field/map/CollisionShapeUtil.h"
#include "game/field/map/MapRect.h"

namespace {

using game::CollisionShapeUtil;
using V2 = eng::Vector2;
using V3 = eng::Vector3;

// Makes a map with a single layer, which the tests reach as layers[0]. The cells run row by row
// from the top left, and the caller must pass width times height of them, as nothing here checks
// the count. The error test searches messages for the default layer name and the map name, so a
// change to either string must be made there too.
game::MapDocument CollisionDocument(std::int32_t width, std::int32_t height, std::vector<std::int32_t> cells,
                                    const std::string& name = "floor1") {
    game::MapDocument document;
    document.name = "mistwood_road";
    game::MapLayerRecord layer;
    layer.id = 4;
    layer.name = name;
    layer.width = width;
    layer.height = height;
    layer.data = std::move(cells);
    document.layers.push_back(std::move(layer));
    return document;
}

TEST(CollisionShapeUtilTest, BorderedSingleCellGivesTheRingAndTheCentreAsRegions) {
    // A free cell on a map that does not loop: the border is all blocks.
    const game::MapDocument free = CollisionDocument(1, 1, {0});
    const game::MapRect rect(0, 0, 1, 1);
    EXPECT_EQ(CollisionShapeUtil::BuildBorderedGrid(free, free.layers[0], 0, rect),
              (std::vector<std::int32_t>{1, 1, 1, 1, 0, 1, 1, 1, 1}));

    CollisionShapeUtil::KindList kinds;
    CollisionShapeUtil::OutlineList outlines;
    CollisionShapeUtil::GroupList groups;
    // Index 5 lies between blocks 2 and 8, yet it is expected as a region of its own, while 3
    // joins the ring on the left. On this 3 x 3 grid x runs from -24 to 24, so cell 5 covers x 8
    // to 24 and y 8 to -8, the corners of the second outline.
    CollisionShapeUtil::FindRegions({1, 1, 1, 1, 0, 1, 1, 1, 1}, 3, 3, kinds, outlines, groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<std::int32_t>{0, 1, 2, 3, 6, 7, 8}));
    EXPECT_EQ(groups[1], (std::vector<std::int32_t>{5}));
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 1}));
    // The left side's points on one vertical line are dropped; the outline closes on its first point.
    EXPECT_EQ(
        outlines[0],
        (std::vector<V2>{
            {-24, 24}, {24, 24}, {24, 8}, {-8, 8}, {-8, -8}, {24, -8}, {24, -24}, {-24, -24}, {-24, 24}}));
    EXPECT_EQ(outlines[1], (std::vector<V2>{{8, 8}, {24, 8}, {24, -8}, {8, -8}, {8, 8}}));
}

TEST(CollisionShapeUtilTest, LoopingAxesCopyTheOppositeEdgeIntoTheBorder) {
    // 3 x 2 cells, a block in the top-left cell.
    const game::MapDocument map = CollisionDocument(3, 2, {1, 0, 0, 0, 0, 0});
    const game::MapRect rect(0, 0, 3, 2);
    // The bordered grid is 5 x 4. The block of map cell (0, 0) lands at index 6, and wrapping
    // repeats it at 9 on the right, 16 at the bottom and 19 in the corner, where both axes wrap.
    const std::vector<std::int32_t> both = CollisionShapeUtil::BuildBorderedGrid(map, map.layers[0], 3, rect);
    // Rows 0 and 3 are copies of rows 2 and 1; columns 0 and 4 copies of columns 3 and 1.
    EXPECT_EQ(both, (std::vector<std::int32_t>{0, 0, 0, 0, 0,  //
                                               0, 1, 0, 0, 1,  //
                                               0, 0, 0, 0, 0,  //
                                               0, 1, 0, 0, 1}));
    // With looping across alone the block still repeats at index 9, but the top and bottom rows
    // are solid, corners included.
    const std::vector<std::int32_t> across =
        CollisionShapeUtil::BuildBorderedGrid(map, map.layers[0], 1, rect);
    EXPECT_EQ(across, (std::vector<std::int32_t>{1, 1, 1, 1, 1,  //
                                                 0, 1, 0, 0, 1,  //
                                                 0, 0, 0, 0, 0,  //
                                                 1, 1, 1, 1, 1}));
}

TEST(CollisionShapeUtilTest, ARowOfWholeCellsIsOneRegionAndOneQuad) {
    std::vector<V3> vertices;
    std::vector<std::int32_t> indices;
    CollisionShapeUtil::BuildGridMesh({1, 1, 1}, 3, 1, vertices, indices);
    EXPECT_EQ(vertices, (std::vector<V3>{{-24, 8, 0}, {24, 8, 0}, {-24, -8, 0}, {24, -8, 0}}));
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 2, 2, 1, 3}));

    // A top strip merges across; its quad is the strip's 1/32 of the row.
    CollisionShapeUtil::BuildGridMesh({2, 2}, 2, 1, vertices, indices);
    // The vector still held the first mesh, so these four vertices also show that a call replaces
    // its output and does not append. The strip is 16 / 32 = 0.5 high, which puts its lower edge
    // at 8 - 0.5 = 7.5.
    EXPECT_EQ(vertices, (std::vector<V3>{{-16, 8, 0}, {16, 8, 0}, {-16, 7.5f, 0}, {16, 7.5f, 0}}));
}

TEST(CollisionShapeUtilTest, RunMeshShapesByKind) {
    // One cell at the origin's grid of 1 x 1: left -8, right 8, top 8, bottom -8.
    struct Case {
        std::int32_t kind;
        std::vector<V3> vertices;
        std::vector<std::int32_t> indices;
    };
    // Kinds 8 and 11 are half cells cut along opposite diagonals. Kind 12 is a thin band from the
    // top right to the bottom left corner. Kind 6 has two separate strips, and its second quad
    // repeats the first one's index pattern with 4 added: 0, 1, 2, 2, 1, 3 becomes 4, 5, 6, 6, 5,
    // 7.
    const std::vector<Case> cases{
        {8, {{8, 8, 0}, {8, -8, 0}, {-8, -8, 0}}, {0, 1, 2}},
        {11, {{-8, 8, 0}, {8, 8, 0}, {8, -8, 0}}, {0, 1, 2}},
        {12, {{7.5f, 8, 0}, {8, 8, 0}, {-8, -8, 0}, {-7.5f, -8, 0}}, {0, 1, 2, 2, 1, 3}},
        {6,
         {{-8, 8, 0},
          {8, 8, 0},
          {-8, 7.5f, 0},
          {8, 7.5f, 0},
          {-8, -7.5f, 0},
          {8, -7.5f, 0},
          {-8, -8, 0},
          {8, -8, 0}},
         {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}},
    };
    for (const Case& c : cases) {
        std::vector<V3> vertices;
        std::vector<std::int32_t> indices;
        CollisionShapeUtil::BuildRunMesh(1, 1, {c.kind}, {{0}}, vertices, indices);
        EXPECT_EQ(vertices, c.vertices) << "kind " << c.kind;
        EXPECT_EQ(indices, c.indices) << "kind " << c.kind;
    }
}

TEST(CollisionShapeUtilTest, ShapeSetsCarryTheLayerIdOrItsDrawingLayer) {
    const game::MapDocument map = CollisionDocument(2, 1, {1, 0});
    const game::MapRect rect(0, 0, 2, 1);
    // The 2 x 1 map gets a 4 x 3 bordered grid with its free cell at index 6, which cuts index 7
    // off from the rest of its row.
    const std::vector<game::MapCollisionShapes> byId = CollisionShapeUtil::BuildShapeSets(map, 0, rect);
    ASSERT_EQ(byId.size(), 1u);
    EXPECT_EQ(byId[0].layerId, 4);
    EXPECT_EQ(byId[0].shapeSet, 10);
    // The ring with the block is one region, the right border cell past the free cell another.
    EXPECT_EQ(byId[0].kinds, (std::vector<std::int32_t>{1, 1}));
    const std::vector<game::LayerCollisionShapes> named =
        CollisionShapeUtil::BuildNamedShapeSets(map, 0, rect);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].layer, 10);
    EXPECT_EQ(named[0].name, "floor1");
    EXPECT_EQ(named[0].outlines, byId[0].outlines);
}

TEST(CollisionShapeUtilTest, BadCellsAndRectanglesAreErrorsNamingTheMapAndLayer) {
    const game::MapDocument negative = CollisionDocument(2, 1, {1, -1});
    const game::MapDocument small = CollisionDocument(2, 1, {1, 0});
    // An exception of another type is not caught here and fails the test. The names are searched
    // with their quotes, so the message must quote them.
    const auto expectFormatError = [](const game::MapDocument& map, const game::MapRect& rect) {
        try {
            CollisionShapeUtil::BuildShapeSets(map, 0, rect);
            ADD_FAILURE() << "no error";
        } catch (const eng::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find("'floor1'"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("'mistwood_road'"), std::string::npos) << error.what();
        }
    };
    expectFormatError(negative, game::MapRect(0, 0, 2, 1));
    // Column 1 plus width 2 reaches 3 on a map 2 cells wide. The next two rectangles are taller
    // than the single row and start left of the map.
    expectFormatError(small, game::MapRect(1, 0, 2, 1));
    expectFormatError(small, game::MapRect(0, 0, 2, 2));
    expectFormatError(small, game::MapRect(-1, 0, 1, 1));

    CollisionShapeUtil::KindList kinds;
    CollisionShapeUtil::OutlineList outlines;
    CollisionShapeUtil::GroupList groups;
    EXPECT_THROW(CollisionShapeUtil::FindRegions({14}, 1, 1, kinds, outlines, groups),
                 eng::IndexOutOfRangeException);
    // The same lists went through the call that threw, so an empty group list also shows that
    // nothing of it is left over.
    CollisionShapeUtil::FindRegions({}, 0, 0, kinds, outlines, groups);
    EXPECT_TRUE(groups.empty());
}

}  // namespace
