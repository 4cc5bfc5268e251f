/*
 * Checks the points that TileRouteBuilder returns on small test maps. BuildRoute searches for a
 * way and heeds walls when its last argument is true, while BuildRouteFrom and the two calls that
 * take a transform go straight through walls and stay on the start's floor. Routes are world
 * points, so the tests compare them with TileToWorld or turn them back into tiles with Tiles. An
 * empty route means there is nothing to walk; a start off the map throws instead.
 */
#include "game/field/movement/TileRouteBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/movement/FieldTestMap.h"
#include "game/field/movement/RouteSearchException.h"
#include "support/EngineTest.h"

namespace {

using field_test::TestMap;
using game::TileRouteBuilder;

using TileRouteBuilderTest = EngineTest;

// Points on floor 1 also come back with a z of 0 here, so comparing these tiles says nothing about
// the floor. A test that cares about it has to look at the world z.
std::vector<eng::Vector3> Tiles(const TestMap& map, const std::vector<eng::Vector3>& world) {
    std::vector<eng::Vector3> tiles;
    for (const eng::Vector3& point : world)
        tiles.push_back(map.WorldToTile(point));
    return tiles;
}

TEST_F(TileRouteBuilderTest, AStraightRouteStartsOnTheStartTileAndEndsOnTheGoal) {
    const TestMap map(8, 8);
    // A goal on the start tile gives no points at all, not a route of one tile.
    EXPECT_TRUE(TileRouteBuilder::BuildRoute(map, {2, 2, 0}, {2, 2, 0}, true).empty());
    const std::vector<eng::Vector3> route = TileRouteBuilder::BuildRoute(map, {1, 1, 0}, {4, 1, 0}, true);
    // BuildRoute counts both ends: columns 1, 2, 3 and 4 are four points for three steps.
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route.front(), map.TileToWorld({1, 1, 0}));
    EXPECT_EQ(route.back(), map.TileToWorld({4, 1, 0}));
    EXPECT_EQ(route.back().z, 349.0f) << "floor 0 draws on layer 9";
}

TEST_F(TileRouteBuilderTest, AWallIsWalkedAroundWithTheGridAndIgnoredWithout) {
    TestMap map(8, 8);
    // The wall fills column 3 on rows 0 to 3, so a route along row 1 has to go round through row 4
    // or beyond.
    for (int y = 0; y < 4; ++y)
        map.Wall(3, y);
    const auto around = Tiles(map, TileRouteBuilder::BuildRoute(map, {1, 1, 0}, {5, 1, 0}, true));
    for (const eng::Vector3& tile : around)
        EXPECT_FALSE(tile.x == 3.0f && tile.y < 4.0f) << "through the wall at " << tile.y;
    EXPECT_EQ(around.back(), (eng::Vector3{5, 1, 0}));

    // With the grid off the walk takes columns 1 to 5 of row 1, crossing the wall at column 3.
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
    // The goal falls back to the same column and row one floor down, so (5, 1) on floor 1 becomes
    // (5, 1) on floor 0.
    const auto route = TileRouteBuilder::BuildRoute(map, {1, 1, 0}, {5, 1, 1}, true);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), map.TileToWorld({5, 1, 0}));

    // Column 9 is outside the 8 columns. A bad start throws, whereas an unreachable goal only
    // yields an empty route.
    EXPECT_THROW(TileRouteBuilder::BuildRoute(map, {9, 1, 0}, {5, 1, 0}, true), game::RouteSearchException);
}

// A map of 100 tiles whose route window (64 wide) cannot hold both ends: the far goal is out of reach
// from here, an empty route (the tap shows its reject effect), not an error; a map narrower than the window
// searches all of itself.
TEST_F(TileRouteBuilderTest, AGoalBeyondTheWindowHasNoRouteAndANarrowMapIsSearchedWhole) {
    const TestMap wide(100, 8);
    EXPECT_TRUE(TileRouteBuilder::BuildRoute(wide, {1, 1, 0}, {90, 1, 0}, true).empty());
    // Columns 1 to 30 fit in the window, and the start tile is one of the 30 points.
    EXPECT_EQ(TileRouteBuilder::BuildRoute(wide, {1, 1, 0}, {30, 1, 0}, true).size(), 30u);
    const TestMap narrow(10, 3);
    EXPECT_EQ(TileRouteBuilder::BuildRoute(narrow, {0, 0, 0}, {9, 2, 0}, true).size(), 10u)
        << "nine steps, two of them diagonal";
}

// A map whose x axis loops over its 20 tiles.
class LoopingMap : public TestMap {
public:
    LoopingMap() : TestMap(20, 10) {}
    // The width of 320 over 20 columns makes a tile 16 units wide. The height of 0 leaves the y
    // axis without a loop.
    eng::Rect GetLoopRect() const override { return eng::Rect{-160.0f, 0.0f, 320.0f, 0.0f}; }
};

TEST_F(TileRouteBuilderTest, AStraightRouteGoesAcrossThenDownOnTheStartFloorTheShorterWayRound) {
    TestMap map(8, 8, 2);
    map.Wall(2, 1);
    EXPECT_TRUE(TileRouteBuilder::BuildRouteFrom(map, {1, 1, 0}, {1, 1, 0}).empty());
    // The start is on floor 1 and the goal names floor 0; the goal's floor is not used. Unlike
    // BuildRoute, this leaves out the start tile, so three columns and two rows give five points.
    const auto straight = TileRouteBuilder::BuildRouteFrom(map, {1, 1, 1}, {4, 3, 0});
    EXPECT_EQ(Tiles(map, straight),
              (std::vector<eng::Vector3>{{2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}}))
        << "the start tile left out, the wall ignored";
    for (const eng::Vector3& point : straight)
        EXPECT_EQ(point.z, map.TileToWorld({0, 0, 1}).z) << "every point on the start's floor";
    const auto up = Tiles(map, TileRouteBuilder::BuildRouteFrom(map, {3, 5, 0}, {1, 5, 0}));
    EXPECT_EQ(up, (std::vector<eng::Vector3>{{2, 5, 0}, {1, 5, 0}})) << "leftwards";

    // From column 18 to column 1 of a looping map the way round the edge is three steps, not seventeen.
    const LoopingMap looping;
    // The steps go to columns 19, 20 and 21, where 21 is column 1 plus the 20 columns of one lap.
    const auto round = TileRouteBuilder::BuildRouteFrom(looping, {18, 4, 0}, {1, 4, 0});
    ASSERT_EQ(round.size(), 3u);
    EXPECT_EQ(round.back(), looping.TileToWorld({21, 4, 0})) << "not wrapped: the mover wraps positions";
    // Seven steps to the left beat the thirteen it would take across the edge.
    EXPECT_EQ(TileRouteBuilder::BuildRouteFrom(looping, {8, 4, 0}, {1, 4, 0}).size(), 7u)
        << "nearer as it is";
}

TEST_F(TileRouteBuilderTest, AComponentsRoutesStartOnItsTileAndFloorAndIgnoreTheWalls) {
    TestMap map(8, 8, 2);
    map.Wall(2, 1, 1);
    eng::GameObject* walker = eng::GameObject::Create("Walker");
    walker->set_layer(10);
    walker->transform()->set_position(map.TileToWorld({1, 1, 1}));
    EXPECT_EQ(TileRouteBuilder::GetTilePosition(map, *walker->transform()), (eng::Vector3{1, 1, 1}));
    // The offset's z of 5 has no effect. Columns 1 to 4 make four points, so this route includes
    // the start tile, which BuildRouteFrom leaves out.
    const auto byOffset = TileRouteBuilder::BuildRouteByOffset(map, *walker->transform(), {3, 0, 5});
    ASSERT_EQ(byOffset.size(), 4u) << "straight through the wall";
    EXPECT_EQ(byOffset.back(), map.TileToWorld({4, 1, 1})) << "the floor kept";
    const auto toTile = TileRouteBuilder::BuildRouteToTile(map, *walker->transform(), {1, 4, 0});
    ASSERT_EQ(toTile.size(), 4u);
    EXPECT_EQ(toTile.back(), map.TileToWorld({1, 4, 1})) << "on the start's floor";
}

}  // namespace
