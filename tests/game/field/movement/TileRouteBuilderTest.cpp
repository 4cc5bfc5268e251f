#include "game/field/movement/TileRouteBuilder.h"

#include <gtest/gtest.h>

#include "game/field/movement/FieldTestMap.h"
#include "game/field/movement/RouteSearchException.h"
#include "support/EngineTest.h"

namespace {

using field_test::TestMap;
using game::TileRouteBuilder;

using TileRouteBuilderTest = EngineTest;

std::vector<eng::Vector3> Tiles(const TestMap& map, const std::vector<eng::Vector3>& world) {
    std::vector<eng::Vector3> tiles;
    for (const eng::Vector3& point : world)
        tiles.push_back(map.WorldToTile(point));
    return tiles;
}

TEST_F(TileRouteBuilderTest, AStraightRouteStartsOnTheStartTileAndEndsOnTheGoal) {
    const TestMap map(8, 8);
    EXPECT_TRUE(TileRouteBuilder::BuildRoute(map, {2, 2, 0}, {2, 2, 0}, true).empty());
    const std::vector<eng::Vector3> route = TileRouteBuilder::BuildRoute(map, {1, 1, 0}, {4, 1, 0}, true);
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route.front(), map.TileToWorld({1, 1, 0}));
    EXPECT_EQ(route.back(), map.TileToWorld({4, 1, 0}));
    EXPECT_EQ(route.back().z, 349.0f) << "floor 0 draws on layer 9";
}

TEST_F(TileRouteBuilderTest, AWallIsWalkedAroundWithTheGridAndIgnoredWithout) {
    TestMap map(8, 8);
    for (int y = 0; y < 4; ++y)
        map.Wall(3, y);
    const auto around = Tiles(map, TileRouteBuilder::BuildRoute(map, {1, 1, 0}, {5, 1, 0}, true));
    for (const eng::Vector3& tile : around)
        EXPECT_FALSE(tile.x == 3.0f && tile.y < 4.0f) << "through the wall at " << tile.y;
    EXPECT_EQ(around.back(), (eng::Vector3{5, 1, 0}));

    const auto through = Tiles(map, TileRouteBuilder::BuildRoute(map, {1, 1, 0}, {5, 1, 0}, false));
    EXPECT_EQ(through.size(), 5u) << "straight through";
}

TEST_F(TileRouteBuilderTest, AnUnreachableGoalTriesTheFloorsBelowItAndAStartOutsideIsAnError) {
    TestMap map(8, 8, 2);
    // No cell lets a walker change floors: a goal on floor 1 cannot be reached from floor 0.
    for (int floor = 0; floor < 2; ++floor)
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                map.grids[static_cast<std::size_t>(floor)].Set(x, y, 0xFF);
    const auto route = TileRouteBuilder::BuildRoute(map, {1, 1, 0}, {5, 1, 1}, true);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), map.TileToWorld({5, 1, 0}));

    EXPECT_THROW(TileRouteBuilder::BuildRoute(map, {9, 1, 0}, {5, 1, 0}, true), game::RouteSearchException);
}

}  // namespace
