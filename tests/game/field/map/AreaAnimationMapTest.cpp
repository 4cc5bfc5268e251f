/*
 * Follows a walk across a map whose areas each have their own group of animated tiles. Build turns
 * the map's layers into grids of area ids, EnterArea starts the group of the area being stepped
 * into, and LeaveOtherAreas ends the step by making that area the current one and stopping the
 * rest. The fixture shares the view and the tile groups with the map under test, so a test can
 * swap layers between builds and read directly whether a group is playing.
 */
#include "game/field/map/AreaAnimationMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/TileGroup.h"
#include "support/EngineTest.h"

namespace {

using game::AreaAnimationMap;

// A 5 x 3 tile map whose area rectangle is its columns 1 to 4 of rows 1 and 2; the ground layer's areas:
//   row 1: 3 3 0 5
//   row 2: 3 0 5 5
// with a tile group (one animated cell of 100 ms) for areas 3 and 5.
class AreaAnimationMapTest : public EngineTest {
protected:
    AreaAnimationMapTest() {
        view = std::make_shared<game::FieldMapView>("areas");
        auto tileMap = std::make_shared<game::TileMapDocument>();
        tileMap->width = 5;
        tileMap->height = 3;
        view->tileMap.TileMap = tileMap;
        view->area = game::MapRect(1, 1, 4, 2);
        view->extraMap = std::make_shared<game::MapDocument>();
        // The values run row by row, five to a row. Every cell outside the rectangle holds 9, so
        // reading from a wrong offset would show: cell 0, 0 of the area is index 1 * 5 + 1 = 6, a
        // 3, and the index before it is a 9.
        view->extraMap->layers.push_back(Layer("ground", {9, 9, 9, 9, 9, 9, 3, 3, 0, 5, 9, 3, 0, 5, 5}));
        map = std::make_unique<game::FieldEntity>(99, view);
        map->tileGroups = std::make_shared<std::map<std::int32_t, std::shared_ptr<game::MapEntityPart>>>();
        for (const int id : {3, 5}) {
            auto group = std::make_shared<game::TileGroup>();
            group->groupNumber = id;
            auto frames = std::make_shared<std::vector<game::TileFrame>>(
                std::vector<game::TileFrame>{{100, 1}, {100, 2}});
            group->groupCells.push_back(std::make_shared<game::TileAnimation>(0, frames));
            group->groupCells.back()->Configure(false, false);
            groups[id] = group;
            (*map->tileGroups)[id] = group;
        }
    }
    static game::MapLayerRecord Layer(const std::string& name, std::vector<std::int32_t> data) {
        game::MapLayerRecord layer;
        layer.name = name;
        layer.data = std::move(data);
        return layer;
    }
    bool Running(int id) { return groups[id]->groupCells.front()->playing; }

    std::shared_ptr<game::FieldMapView> view;
    std::unique_ptr<game::FieldEntity> map;
    std::map<int, std::shared_ptr<game::TileGroup>> groups;
    AreaAnimationMap areas;
};

TEST_F(AreaAnimationMapTest, AnswersWhetherACellOfTheLayerLiesInAnArea) {
    EXPECT_FALSE(areas.IsInArea(0, 0, 9)) << "nothing before a build";
    areas.Build(*map);
    EXPECT_TRUE(areas.IsInArea(0, 0, 9));
    EXPECT_FALSE(areas.IsInArea(2, 0, 9)) << "id 0 is no area";
    // Cells count from the rectangle's corner, so 3, 1 is column 4 of row 2 in the tile map: index
    // 14, the last value, a 5.
    EXPECT_TRUE(areas.IsInArea(3, 1, 9));
    EXPECT_FALSE(areas.IsInArea(0, 0, 10)) << "no grid for that layer";
    // The rectangle is four cells wide, so 4 is the first column past its right edge.
    EXPECT_FALSE(areas.IsInArea(4, 0, 9));
    EXPECT_FALSE(areas.IsInArea(0, -1, 9));
}

// Walking from area 3 into area 5: both run during the step, only 5 after it.
TEST_F(AreaAnimationMapTest, AStepIntoAnotherAreaRunsBothGroupsUntilItEnds) {
    areas.Build(*map);
    areas.EnterArea(0, 0, 9);
    EXPECT_EQ(areas.GetCurrentArea(), 3);
    EXPECT_TRUE(Running(3));
    EXPECT_FALSE(Running(5));

    // Entering starts the new group at once but leaves the current area at 3, which moves on only
    // when the step ends.
    areas.EnterArea(3, 0, 9);
    EXPECT_EQ(areas.GetCurrentArea(), 3);
    EXPECT_TRUE(Running(3));
    EXPECT_TRUE(Running(5));

    areas.LeaveOtherAreas(3, 0, 9);
    EXPECT_EQ(areas.GetCurrentArea(), 5);
    EXPECT_FALSE(Running(3));
    EXPECT_TRUE(Running(5));

    // Two cases that look alike differ: column 4 is off the grid and is ignored, while column 2 is
    // on it with id 0, which clears the current area and stops the groups.
    areas.LeaveOtherAreas(4, 0, 9);
    EXPECT_EQ(areas.GetCurrentArea(), 5) << "a cell outside changes nothing";
    areas.LeaveOtherAreas(2, 0, 9);
    EXPECT_EQ(areas.GetCurrentArea(), 0);
    EXPECT_FALSE(Running(5)) << "outside every area every group stops";
}

TEST_F(AreaAnimationMapTest, BuildClearsTheMarksAndRejectsBadLayers) {
    // Marks need no build beforehand and are kept for each layer separately.
    areas.MarkTile(1, 2, 9);
    EXPECT_TRUE(areas.IsTileMarked(1, 2, 9));
    EXPECT_FALSE(areas.IsTileMarked(1, 2, 10));
    areas.Build(*map);
    EXPECT_FALSE(areas.IsTileMarked(1, 2, 9));

    // Fifteen values are the right size for 5 x 3 tiles, so only the clash with the existing
    // ground layer can cause the exception.
    view->extraMap->layers.push_back(Layer("floor0", std::vector<std::int32_t>(15, 0)));
    EXPECT_THROW(areas.Build(*map), eng::ArgumentException) << "floor0 is the ground layer too";
    // Takes the place of the clashing layer. Ten values cover rows 0 and 1 only, and the
    // rectangle's second row starts at index 11, past the end.
    view->extraMap->layers.back() = Layer("middle", std::vector<std::int32_t>(10, 0));
    EXPECT_THROW(areas.Build(*map), eng::IndexOutOfRangeException);

    // A view without an extra map is no error: Build returns, drops the earlier grids and leaves
    // the object not ready, so cell 0, 0 is in no area any more.
    view->extraMap = nullptr;
    areas.Build(*map);
    EXPECT_FALSE(areas.IsReady());
    EXPECT_FALSE(areas.IsInArea(0, 0, 9));
}

}  // namespace
