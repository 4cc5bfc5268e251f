/*
 * Checks the grids of flag bits kept per map cell: how they are repeated for looping maps,
 * combined bit by bit, built from tile layers or layer records, and changed by map objects. Floor
 * grids come in threes for floors 9, 10 and 11, so a floor less 9 is its index. Free helpers make
 * layers and filled grids, while the fixture collects map objects in one list that Apply passes on
 * whole. A test that starts a new case with other objects has to clear that list first.
 */
#include "game/field/view/CellFlagUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/MapEntityParts.h"
#include "support/EngineTest.h"

namespace {

using game::CellFlagUtil;
using game::RouteGrid;
using Grids = CellFlagUtil::GridList;

// The floor is carried by the layer's name alone, which is why a test can take a layer off the
// floors just by renaming it.
game::MapLayerRecord Layer(int floorLayer, int width, std::vector<std::int32_t> cells, int id = 0) {
    game::MapLayerRecord layer;
    layer.name = game::SortingLayerUtil::LayerToName(floorLayer);
    layer.width = width;
    // Read before the vector is moved from on the next line. Six cells at width 3 give 2 rows; the
    // width must not be 0, since it divides.
    layer.height = static_cast<int>(cells.size()) / width;
    layer.data = std::move(cells);
    layer.id = id;
    return layer;
}

// One grid each for floors 9, 10 and 11, all cells holding the same value.
Grids Filled(int width, int height, std::int32_t value) {
    return Grids(3, RouteGrid(width, height, value));
}

class CellFlagUtilTest : public EngineTest {
protected:
    // A map object of the kind at the tile (16 pixels a tile, tile y as world y / 16) on the floor layer.
    game::MapObjectComponent* Entity(int kind, int tileX, int tileY, int layer = 9, int id = 0,
                                     int group = 0) {
        auto data = std::make_shared<game::FieldObjectData>();
        data->kind = kind;
        data->id = id;
        data->groupValue = group;
        data->layer = layer;
        // The data's pixel position lies one tile further in y than the transform: tile (2, 5)
        // gives pixel (32, 96) but world (32, 80).
        data->pixelPosition = eng::Vector2{tileX * 16.0f, (tileY + 1) * 16.0f};
        auto* object = eng::GameObject::Create("Entity")->AddComponent<game::MapObjectComponent>();
        object->Setup(data);
        object->transform()->set_position({tileX * 16.0f, tileY * 16.0f, 0.0f});
        entities.push_back(object);
        return object;
    }
    // The positions are the walk's start and goal in tiles, w and h the size of a single map copy,
    // and rx and ry the copies across and down. The function passed along turns world into tile
    // coordinates by dividing by 16, so (32, 80) becomes (2, 5).
    Grids Apply(const Grids& grids, std::vector<eng::Vector3> positions, int w, int h, int rx, int ry) {
        return CellFlagUtil::ApplyEntities(
            grids,
            [](const eng::Vector3& p) {
                return eng::Vector3{p.x / 16.0f, p.y / 16.0f, 0.0f};
            },
            entities, positions, w, h, rx, ry);
    }
    std::vector<const game::MapObjectComponent*> entities;
};

TEST_F(CellFlagUtilTest, RepeatingAndCombiningGrids) {
    Grids source(1, RouteGrid(2, 1));
    source[0].Set(0, 0, 5);
    source[0].Set(1, 0, 6);
    EXPECT_EQ(CellFlagUtil::RepeatGrids(source, 1, 1)[0].cells, source[0].cells) << "a copy of the same size";
    // A 2 by 1 grid becomes 6 by 3, and a cell reads its source at the remainders: (4, 2) comes
    // from (0, 0), which holds 5, and (5, 1) from (1, 0), which holds 6.
    const Grids tripled = CellFlagUtil::RepeatGrids(source, 3, 3);
    ASSERT_EQ(tripled[0].width, 6);
    ASSERT_EQ(tripled[0].height, 3);
    EXPECT_EQ(tripled[0].At(4, 2), 5);
    EXPECT_EQ(tripled[0].At(5, 1), 6);

    // 0x7FF has eleven bits set, one more than the flags use, so the AND has to drop bit 10 even
    // when only one grid is given.
    Grids wide(1, RouteGrid(2, 1, 0x7FF));
    EXPECT_EQ(CellFlagUtil::CombineAnd({wide})[0].At(0, 0), 1023) << "ANDed with all ten bits";
    EXPECT_EQ(CellFlagUtil::CombineAnd({wide, source})[0].At(1, 0), 6);
    // 5 | 8 is 13.
    EXPECT_EQ(CellFlagUtil::CombineOr({source, Grids(1, RouteGrid(2, 1, 8))})[0].At(0, 0), 13);
}

TEST_F(CellFlagUtilTest, LayerGridsTakeTheirFloorAndBadInputIsAnError) {
    game::TileMapDocument map;
    // Two rows of three: (1, 1) holds 20 and (2, 1) holds 0. Floor 10 makes this layer's grid
    // index 1.
    map.layers.push_back(Layer(10, 3, {0, 1, 5, 0, 20, 0}));
    const CellFlagUtil::CellRect rect{0, 0, 3, 2};
    const Grids coarse = CellFlagUtil::BuildBlockGrids(map, rect, false, false);
    ASSERT_EQ(coarse.size(), 3u);
    EXPECT_EQ(coarse[1].At(2, 1) & 0x3F0, 0x3F0) << "bits 4 to 9 forced on the layer's own floor";
    EXPECT_EQ(coarse[0].At(0, 0), 1023) << "a floor without a layer stays open";
    // Looping across lays three copies side by side, so the width goes from 3 to 9.
    const Grids looping = CellFlagUtil::BuildLayerGrids(map, rect, true, false);
    EXPECT_EQ(looping[1].width, 9);
    EXPECT_EQ(looping[1].At(1, 1), 0) << "a kind outside the tables has no flags";

    Grids one(1, RouteGrid(3, 2));
    // The list has a single grid, so index 1 lies past its end.
    EXPECT_THROW(CellFlagUtil::ComputeLayerFlags(map.layers[0], one, 1, false, false, rect),
                 eng::IndexOutOfRangeException);
    EXPECT_THROW(CellFlagUtil::ComputeLayerFlags(map.layers[0], one, 0, false, false, {0, 0, 3, 3}),
                 eng::IndexOutOfRangeException)
        << "the rectangle reaches past the layer";
    // A negative kind throws, while the too large kind 20 above merely gave no flags.
    map.layers[0].data[0] = -1;
    EXPECT_THROW(CellFlagUtil::BuildLayerGrids(map, rect, false, false), eng::IndexOutOfRangeException);
    map.layers[0].name = "nowhere";
    // Puts a valid kind back, so the error expected next can only come from the layer's name.
    map.layers[0].data[0] = 0;
    EXPECT_THROW(CellFlagUtil::BuildLayerGrids(map, rect, false, false), eng::IndexOutOfRangeException)
        << "a layer outside floors 9 to 11";
}

TEST_F(CellFlagUtilTest, RecordGridsNeedABaseRecordAndTheirLayers) {
    game::TileMapDocument map;
    const CellFlagUtil::CellRect rect{0, 0, 2, 1};
    EXPECT_FALSE(CellFlagUtil::BuildRecordGrids(map, rect, false, false, {}).has_value());
    map.layers.push_back(Layer(9, 2, {0, 0}, 7));
    // Layer 7 exists, but no record in the list has 1 as its third value, so there is no base to
    // build on.
    EXPECT_THROW(CellFlagUtil::BuildRecordGrids(map, rect, false, false, {{1, 7, 2}}),
                 eng::InvalidOperationException);
    // The base is present this time, but the second record names layer 8 and the map has only
    // layer 7.
    EXPECT_THROW(CellFlagUtil::BuildRecordGrids(map, rect, false, false, {{1, 7, 1}, {2, 8, 5}}),
                 eng::NullReferenceException);
    const auto grids =
        CellFlagUtil::BuildRecordGrids(map, rect, true, false, {{1, 7, 1}, {2, 7, 5}, {3, 7, 2}});
    ASSERT_TRUE(grids.has_value());
    EXPECT_EQ(grids->size(), 3u);
    EXPECT_EQ(grids->at(2).front().width, 6) << "repeated across";
}

TEST_F(CellFlagUtilTest, MapObjectsChangeTheCellsTheyStandOnInEveryCopy) {
    // The width of 60 holds three copies of the 20-cell map side by side, starting at 0, 20 and
    // 40.
    const Grids open = Filled(60, 24, 1023);
    EXPECT_EQ(Apply(open, {}, 20, 8, 3, 1)[0].cells, open[0].cells) << "no objects: a copy";

    // A gate at (2, 5) of a 20-cell-wide map looping across closes (2, 5), (22, 5) and (42, 5).
    Entity(22, 2, 5, 9, 40);
    Grids result = Apply(open, {{0.0f, 0.0f, 0.0f}}, 20, 8, 3, 1);
    for (int x : {2, 22, 42})
        EXPECT_EQ(result[0].At(x, 5), 0) << "copy at " << x;
    EXPECT_EQ(result[0].At(3, 5), 1023);
    // A gate linked (group 40) from one standing on the walk's goal stays open.
    Entity(22, 6, 1, 9, 41, 40);
    // The second gate's group value 40 is the first gate's id, so the first opens when the goal is
    // on the second. No object has group value 41, so the second gate closes its own tile although
    // the goal is there.
    result = Apply(open, {{6.0f, 1.0f, 0.0f}}, 20, 8, 3, 1);
    EXPECT_EQ(result[0].At(2, 5), 1023);
    EXPECT_EQ(result[0].At(6, 1), 0) << "its own id is linked by none";

    entities.clear();
    // A door is open when a door of its id pair stands on the start or the goal; off the map changes nothing.
    Entity(3, 4, 4, 10, 9, 1);
    Entity(3, -1, 0, 9, 5, 5);
    // The door at (4, 4) counts as its own partner: with a walk position on its tile it stays
    // open, and with the walk at (0, 0) it closes. It stands on floor 10, hence grid index 1.
    result = Apply(open, {{4.0f, 4.0f, 1.0f}}, 20, 8, 3, 1);
    EXPECT_EQ(result[1].At(4, 4), 1023);
    result = Apply(open, {{0.0f, 0.0f, 0.0f}}, 20, 8, 3, 1);
    EXPECT_EQ(result[1].At(4, 4), 0);
    EXPECT_EQ(result[0].cells, open[0].cells) << "the door at (-1, 0)";

    // A stair on floor 11 in mode 0 leads down on floors 11 and 10.
    entities.clear();
    auto* stair = Entity(4, 1, 1, 11);
    stair->data->layerMode = 0;
    // All cells start at 0, so only the bits the stair adds can show: 0x200 at indexes 2 and 1,
    // and nothing on floor 9.
    result = Apply(Filled(20, 8, 0), {}, 20, 8, 1, 1);
    EXPECT_EQ(result[2].At(1, 1), 0x200);
    EXPECT_EQ(result[1].At(1, 1), 0x200);
    EXPECT_EQ(result[0].At(1, 1), 0);
}

}  // namespace
