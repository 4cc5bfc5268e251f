/*
 * Checks walking grids, routes and lift flights on small maps drawn as text. Enter turns the rows
 * into collision cells and activates the map in the builder that the controller shares, so each
 * test enters a map before it asks the controller for grids or positions. Direction flags come
 * from those cells and the route builder searches them, while the lift sequencer flies a straight
 * line regardless of walls. Routes come back as world positions, which the tests turn into tiles
 * again with WorldToTile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldProxyActor.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/movement/TileRouteBuilder.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldMapControllerTestSupport.h"
#include "game/field/view/LiftTravelSequencer.h"

namespace {

using game::FieldMapController;

// Maps drawn as rows of text ('#' a wall, '.' open); location 5, added to the sample's, loops across.
class FieldMapControllerRoutesTest : public CopiedDataTest {
protected:
    // The new row is joined directly to the sample's text, so that text has to end in a line
    // break. It must be written before LoadAll reads the tables. A failed load is reported with
    // EXPECT because gtest's ASSERT macros return from the function, which a constructor does not
    // allow.
    FieldMapControllerRoutesTest() {
        std::ifstream in(testing_support::SampleDataRoot() / "master" / "location.csv");
        std::string locations(std::istreambuf_iterator<char>(in), {});
        WriteTable("location", locations + "5,location.loop,loop,,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0\n");
        EXPECT_TRUE(LoadAll());
        controller.SetBuilder(builder);
    }

    // Takes the width from the first row, so there must be at least one row and all rows need the
    // same length.
    void Enter(int id, const std::vector<std::string>& rows) {
        const int width = static_cast<int>(rows.front().size());
        const int height = static_cast<int>(rows.size());
        auto view = field_map_test::MakeMapView("map" + std::to_string(id), width, height);
        auto map = std::make_shared<game::FieldEntity>(id, view);
        auto cells = std::make_shared<game::MapCellLayer>();
        cells->width = width;
        cells->height = height;
        // Rows are stored from the top down, which puts cell (x, y) at index y * width + x and
        // makes y grow downwards: on a map 4 wide, (1, 1) is index 5.
        for (const std::string& row : rows)
            for (char c : row)
                cells->cells.push_back(c == '#' ? 1 : 0);
        map->collisionCells = cells;
        // The map is held before it is activated, and the name given to ActivateMap is the one its
        // view was made with, such as "map5" for id 5.
        builder->HoldMap(map);
        builder->ActivateMap("map" + std::to_string(id));
    }

    // Reads the first floor's grid only; the list must not be empty.
    std::int32_t Cell(const std::vector<game::RouteGrid>& grids, int x, int y) const {
        return grids[0].At(x, y);
    }

    // Shared with the controller, so a map activated here is the one the controller works on.
    std::shared_ptr<game::FieldMapBuilder> builder = std::make_shared<game::FieldMapBuilder>();
    FieldMapController controller;
};

// Bits: 1 up, 2 left, 4 right, 8 down, 16 up-left, 32 up-right, 64 down-left, 128 down-right.
TEST_F(FieldMapControllerRoutesTest, AWallIsClosedAndItsNeighboursNeitherEnterItNorCutItsCorners) {
    Enter(1, {"....",  //
              ".#..",  //
              "...."});
    eng::Vector3 goal{0.0f, 0.0f, 0.0f};
    const std::vector<game::RouteGrid> grids = controller.BuildPathGrid({3.0f, 2.0f, 0.0f}, goal);
    ASSERT_EQ(grids.size(), 3u) << "one grid per floor";
    EXPECT_EQ(grids[0].width, 4);
    EXPECT_EQ(grids[0].height, 3);
    const struct {
        int x, y;
        std::int32_t flags;
    } cases[] = {
        {1, 1, 0},                     // the wall itself
        {0, 0, 4 | 8},                 // corner: right and down, not diagonally into the wall
        {1, 0, 2 | 4},                 // above the wall: no down, no diagonal down past it
        {2, 1, 1 | 4 | 8 | 32 | 128},  // right of the wall: no left, no diagonal around it
        {3, 2, 1 | 2 | 16},            // bottom-right corner of the map
        {0, 2, 1 | 4},  // below-left of the wall: up and right, the up-right diagonal is the wall
    };
    // The low eight bits hold the directions; the mask leaves the floor-change bits to the 0x300
    // check below. Cell (2, 1) gives 1 + 4 + 8 + 32 + 128 = 173: the tile up-left of it, (1, 0),
    // is open, but stepping there would cut the wall's corner.
    for (const auto& c : cases)
        EXPECT_EQ(Cell(grids, c.x, c.y) & 0xFF, c.flags) << "cell (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(Cell(grids, 0, 0) & 0x300, 0) << "a flat map offers no floor change";
    EXPECT_EQ(grids[1].cells, grids[0].cells);
    // Compared without a mask, so this also rules out floor-change bits. The tiles up-right and
    // down-right are open but lie past the wall's corners, which leaves 1 + 8 = 9.
    EXPECT_EQ(Cell(grids, 0, 1), 1 | 8) << "left of the wall: up and down only";
}

TEST_F(FieldMapControllerRoutesTest, ARouteGoesAroundTheWallsInsteadOfThroughThem) {
    Enter(1, {"..#..",  //
              "..#..",  //
              "..#..",  //
              "....."});
    const std::vector<eng::Vector3> route =
        game::TileRouteBuilder::BuildRoute(controller, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, true);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(controller.WorldToTile(route.back()), (eng::Vector3{4.0f, 0.0f, 0.0f}));
    bool passedBelow = false;
    // Starts as the route's own first tile, so the first comparison is trivially zero and each
    // later one measures a single step.
    eng::Vector3 previous = controller.WorldToTile(route.front());
    for (const eng::Vector3& point : route) {
        const eng::Vector3 tile = controller.WorldToTile(point);
        EXPECT_FALSE(controller.IsTileBlocked(point)) << "through the wall at " << tile.x << ", " << tile.y;
        EXPECT_LE(std::abs(tile.x - previous.x), 1.0f);
        EXPECT_LE(std::abs(tile.y - previous.y), 1.0f);
        // Row 3 is the only row with column 2 open, so a route from column 0 to column 4 has to
        // touch it.
        passedBelow = passedBelow || tile.y == 3.0f;
        previous = tile;
    }
    EXPECT_TRUE(passedBelow) << "the only way round is the bottom row";

    // A goal inside a wall cannot be reached: no route.
    EXPECT_TRUE(
        game::TileRouteBuilder::BuildRoute(controller, {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, true).empty());
}

TEST_F(FieldMapControllerRoutesTest, ALoopingMapRepeatsItsGridsAcrossAndWrapsTheGoal) {
    Enter(5, {"#...",  //
              "...."});
    // One tile left of the map's edge: -1 + 4 = 3. The goal is passed by reference and has to be a
    // variable, because the wrapped tile is written back into it.
    eng::Vector3 goal{-1.0f, 1.0f, 0.0f};
    const std::vector<game::RouteGrid> block = controller.BuildBlockGrids(goal);
    EXPECT_EQ(goal, (eng::Vector3{3.0f, 1.0f, 0.0f})) << "the goal wrapped into the map, written back";
    EXPECT_EQ(block[0].width, 12) << "the map's flag grids come repeated across";
    EXPECT_EQ(block[0].cells, controller.GetFlagGrids()[0].cells);
    // Across the seam the left edge leads on to the right edge: (0, 1) may go left, (3, 0) may not go right.
    EXPECT_NE(block[0].At(0, 1) & 2, 0);
    // The neighbour at x = 4 is column 0 of the next copy, where the wall stands again.
    EXPECT_EQ(block[0].At(3, 0) & 4, 0) << "its right-hand neighbour is the wall at (0, 0)";

    const std::vector<game::RouteGrid> path =
        controller.BuildPathGrid({1.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f});
    ASSERT_EQ(path[0].width, 12) << "three copies across";
    EXPECT_EQ(path[0].height, 2) << "one copy down";
    // Copies start every 4 columns, so the wall at (0, 0) shows up at x = 0, 4 and 8.
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(path[0].At(part * 4, 0), 0) << "the wall in copy " << part;

    // The route builder searches the middle copy: a route on a looping map is found (with grids of the
    // map's own size its start fell outside them).
    const std::vector<eng::Vector3> route =
        game::TileRouteBuilder::BuildRoute(controller, {3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true);
    // Three points fit the direct way (3, 0), (2, 0), (1, 0); going over the seam would meet the
    // wall at (0, 0).
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(controller.WorldToTile(route.back()), (eng::Vector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(FieldMapControllerRoutesTest, AQueuedPathThroughAWallCrossesAClosedCellAndOneRoundItDoesNot) {
    Enter(1, {"...",  //
              ".#.",  //
              "..."});
    auto* actor = eng::GameObject::Create("Walker")->AddComponent<game::FieldProxyActor>();
    // A true result means that a closed cell lies on the queued path; an actor with nothing queued
    // gives false.
    EXPECT_FALSE(controller.PathCrossesOpenCell(*actor)) << "no queued path";

    const auto at = [&](float x, float y, float floor) { return controller.TileToWorld({x, y, floor}); };
    // The path queued as a walk left it (the actor keeps its list).
    const auto queue = [&](game::FieldActor::Path points) { *actor->GetPath() = std::move(points); };
    queue({at(0, 1, 0), at(1, 1, 0), at(2, 1, 0)});
    ASSERT_TRUE(actor->HasQueuedPath());
    EXPECT_TRUE(controller.PathCrossesOpenCell(*actor)) << "straight through the wall";

    queue({at(0, 1, 0), at(0, 2, 0), at(1, 2, 0), at(2, 2, 0)});
    EXPECT_FALSE(controller.PathCrossesOpenCell(*actor)) << "round the wall";

    // Tile (5, 1) lies outside the 3 by 3 map, and the check throws instead of counting it as open
    // or closed.
    queue({at(0, 0, 0), at(5, 1, 0)});
    EXPECT_THROW(controller.PathCrossesOpenCell(*actor), eng::IndexOutOfRangeException);
}

TEST_F(FieldMapControllerRoutesTest, ALiftTravelLiftsFliesStraightOverTheWallAndLowersOntoItsTile) {
    Enter(1, {"..#..",  //
              "..#..",  //
              "....."});
    class Traveller final : public game::FieldActor {};
    auto* traveller = eng::GameObject::Create("Traveller")->AddComponent<Traveller>();
    traveller->Place(controller.TileToWorld({0.0f, 0.0f, 0.0f}), 9, 4);
    game::LiftTravelSequencer lift;
    int finished = 0;
    lift.Go();
    lift.Abort();
    EXPECT_EQ(lift.GetState(), 0) << "Go and Abort do nothing while idle";

    const float baseOrder = static_cast<float>(game::SortingLayerUtil::LayerToBaseOrder(9));
    // The target's z carries the sorting base order, not a floor. The pair after it is the tile
    // the traveller starts from.
    lift.Start(traveller, {4.0f, 0.0f, baseOrder}, {0, 0}, &controller, [&finished] { ++finished; });
    EXPECT_TRUE(lift.IsReady());
    // From (0, 0) to (4, 0) the points are tiles 1, 2, 3 and 4, so index 1 is the wall at (2, 0).
    ASSERT_EQ(lift.GetRoute().size(), 4u) << "straight over the wall, the start tile left out";
    EXPECT_EQ(controller.WorldToTile(lift.GetRoute()[1]), (eng::Vector3{2.0f, 0.0f, 0.0f}))
        << "the wall's tile";
    Frames(1);  // the frame time is known from here on
    lift.Go();
    EXPECT_EQ(lift.GetState(), 2);
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        lift.Update();
    }
    EXPECT_NEAR(lift.GetOffset(), 20.0f, 1.0f) << "half way up at 0.4 s";
    int frames = 0;
    // The frame limit turns a sequence that never leaves its state into a failed check below
    // instead of an endless loop.
    while (lift.GetState() == 2 && frames++ < 100) {
        Frames(1);
        lift.Update();
    }
    // State 3 follows once the lift has reached its full offset of 40; state 0 is idle again,
    // after the flight and the lowering.
    EXPECT_EQ(lift.GetState(), 3);
    EXPECT_EQ(lift.GetOffset(), 40.0f);
    frames = 0;
    while (lift.GetState() != 0 && frames++ < 2000) {
        Frames(1);
        lift.Update();
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(controller.WorldToTile(traveller->transform()->position()), (eng::Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(lift.GetOffset(), 0.0f);
    lift.Abort();
    EXPECT_EQ(finished, 1) << "the callback runs once per sequence";

    // An aborted sequence finishes at once and calls back once.
    lift.Start(traveller, {1.0f, 2.0f, baseOrder}, {4, 0}, &controller, [&finished] { ++finished; });
    lift.Abort();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(controller.WorldToTile(traveller->transform()->position()), (eng::Vector3{1.0f, 2.0f, 0.0f}));
    // Facing numbers are not the route flags: 8 is left here but down in the grids.
    EXPECT_EQ(game::LiftTravelSequencer::MotionForFacing(8), std::string("left"));
    EXPECT_EQ(game::LiftTravelSequencer::MotionForFacing(12), std::string("down"));
    EXPECT_EQ(game::LiftTravelSequencer::MotionForFacing(3), std::string("up"));
}

}  // namespace
