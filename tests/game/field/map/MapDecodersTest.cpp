/*
 * Checks how map documents become game data: object maps into placed objects and a map area, tile
 * maps into a mesh with vertices, texture coordinates, tiles and draw styles. Most tests build a
 * small JSON text, pass it through the document reader and decode the result, so reader and
 * decoder are tried together. The numbers are small enough to work out by hand, and malformed
 * input must end in a format error that names its source.
 */
#include "game/field/map/MapDecoders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapLayerNames.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/field/map/MapObjectLayer.h"
#include "support/EngineTest.h"

namespace {

using game::MapDecoders;

using MapDecodersTest = EngineTest;

// An object map of one object of the type given, its other fields as given.
std::shared_ptr<game::MapDocument> Objects(const std::string& type, const std::string& fields) {
    // The fields are pasted in as raw JSON members, so they must be valid, separated by commas and
    // without a trailing one. The object's type is not a member of its own but an entry in its
    // property list, which is where the decoder finds it.
    return game::MapDocumentReader::ReadMapDocument(
        R"({"layers": [{"id": 1, "name": "ground", "type": "objectgroup", "objects": [{"id": 4, "name": "gate", )" +
            fields + R"(, "properties": [{"name": "type", "type": "int", "value": ")" + type + R"("}]}]}]})",
        "objects");
}

TEST_F(MapDecodersTest, AnObjectBeyondThePixelsAMapHoldsIsRefusedNamingTheObjectAndTheField) {
    // The float of a size or place that no int holds was cast all the same (undefined behaviour).
    game::MapRect area(0, 0, 4, 4);
    // 2147483520 is 2^31 - 128, the largest float that still fits a 32-bit int. The next float up
    // is 2^31 itself, which does not fit, so this is the last width to be accepted.
    const auto fits = Objects("6", R"("x": 32, "y": 16, "width": 2147483520, "height": 16)");
    const auto objects = MapDecoders::DecodeObjects(*fits, area);
    // The cast is to a reference, so a layer of another class throws at once and no null check is
    // needed.
    const auto& decoded = dynamic_cast<const game::MapObjectLayer&>(*objects->at(0));
    EXPECT_EQ(decoded.objects.at(0)->width, 2147483520);

    // Each case breaks one field only, so the error must name that field. The height -2147483904
    // is -(2^31 + 256), the first float below the smallest int, and 3e9 lies above the largest,
    // 2147483647.
    const struct {
        const char* type;
        const char* fields;
        const char* error;
    } cases[] = {
        {"6", R"("x": 32, "y": 16, "width": 8.9e30, "height": 16)", "map object 4 ('gate'): its width"},
        {"6", R"("x": 32, "y": 16, "width": 16, "height": -2147483904)", "map object 4 ('gate'): its height"},
        {"27", R"("x": 3e9, "y": 16, "width": 64, "height": 64)", "map object 4 ('gate'): its x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const auto document = Objects(c.type, c.fields);
        try {
            // Both decoders run on each document, and the refusal may come from either. The area
            // is passed on from case to case, so a value written by a failed call would still be
            // there at the final check.
            MapDecoders::FindArea(*document, area);
            MapDecoders::DecodeObjects(*document, area);
            ADD_FAILURE() << "decoded";
        } catch (const eng::FormatException& e) {
            // A reverse search limited to position 0 finds the text only at the very start, so the
            // message must begin with the object and the field.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
    EXPECT_EQ(area, game::MapRect(0, 0, 4, 4)) << "a refused area object leaves the area as it was";
}

}  // namespace

namespace {

// The document has tilesets but no layers, and the area is empty, so the coordinates counted here
// come from the tileset alone.
TEST_F(MapDecodersTest, TheTileMeshCarriesItsTileCoordinatesAndRefusesATileSizeOfZero) {
    game::TileMapDocument tiles;
    game::MapTileset tileset;
    tileset.name = "terrain";
    tileset.image = "terrain.png";
    tileset.imagewidth = 64;
    tileset.imageheight = 32;
    tileset.tilewidth = tileset.tileheight = 16;
    tiles.tilesets = {tileset};
    const auto mesh = MapDecoders::DecodeTileMesh(tiles, 0, game::MapRect(0, 0, 0, 0), "emberford");
    // A picture of 64 by 32 cut into tiles of 16 has 4 columns and 2 rows. Eight tiles with four
    // corners each make 32 coordinates, and four more belong to no tile of the picture.
    EXPECT_EQ(mesh->uvs.size(), 4u + 4u * 2u * 4u);

    tiles.tilesets[0].tilewidth = 0;
    try {
        MapDecoders::DecodeTileMesh(tiles, 0, game::MapRect(0, 0, 0, 0), "emberford");
        ADD_FAILURE() << "no error";
    } catch (const eng::FormatException& error) {
        // The message has to give both the map's name, which is passed in by the caller, and the
        // tileset's, so that the data at fault can be found.
        EXPECT_NE(std::string(error.what()).find("'emberford'"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("'terrain'"), std::string::npos) << error.what();
    }
    // A picture cut into more tiles than a tileset may hold is refused before anything is made.
    tiles.tilesets[0].tilewidth = 1;
    tiles.tilesets[0].tileheight = 1;
    // With tiles of one pixel, 2^20 columns by 2^20 rows come to 2^40 tiles, a count that does not
    // fit in 32 bits either.
    tiles.tilesets[0].imagewidth = 1 << 20;
    tiles.tilesets[0].imageheight = 1 << 20;
    EXPECT_THROW(MapDecoders::DecodeTileMesh(tiles, 0, game::MapRect(0, 0, 0, 0), "emberford"),
                 eng::FormatException);
}

}  // namespace

namespace {

// A 2 x 2 tile map of two tilesets (first ids 1 and 5) whose tile layers are given as layer JSON.
std::shared_ptr<game::TileMapDocument> TileMap(const std::string& layers) {
    // Each picture is 32 by 32 with tiles of 16, so each tileset has four tiles: ids 1 to 4 belong
    // to "a" and ids 5 to 8 to "b". The tests below choose their cell numbers by these ranges.
    return game::MapDocumentReader::ReadTileMap(
        R"({"width": 2, "height": 2, "tilewidth": 16, "tileheight": 16, "layers": [)" + layers +
            R"(], "tilesets": [{"firstgid": 1, "name": "a", "image": "a.png", "imagewidth": 32, "imageheight": 32,
               "tilewidth": 16, "tileheight": 16},
              {"firstgid": 5, "name": "b", "image": "b.png", "imagewidth": 32, "imageheight": 32,
               "tilewidth": 16, "tileheight": 16}]})",
        "tiles");
}

std::string TileLayer(const std::string& name, const std::string& cells) {
    // A layer is fixed at 2 by 2, so the cell text needs four ids, with 0 for an empty cell.
    return R"({"name": ")" + name + R"(", "type": "tilelayer", "width": 2, "height": 2, "data": [)" + cells +
           "]}";
}

TEST_F(MapDecodersTest, EachTileLayerCountsItsCellsByTheTilesetTheyAreDrawnFrom) {
    const auto mesh = MapDecoders::DecodeTileMesh(
        *TileMap(TileLayer("ground", "0, 1, 6, 7") + ", " + TileLayer("middle", "0, 0, 0, 2")), 0,
        game::MapRect(0, 0, 2, 2), "road");
    ASSERT_EQ(mesh->layers.size(), 2u);
    using Usage = game::MapLayer::TileUsage;
    // Usage is keyed by the tileset's first id, and the value repeats that id beside the count. Of
    // the cells 0, 1, 6 and 7, the 1 falls to the first tileset, while 6 and 7 fall to the one
    // starting at 5, which gives counts of 1 and 2.
    EXPECT_EQ(*mesh->layers[0].tileUsage, (Usage{{1, {1, 1}}, {5, {5, 2}}}))
        << "an empty cell counts for none";
    EXPECT_EQ(*mesh->layers[1].tileUsage, (Usage{{1, {1, 1}}})) << "each layer has a table of its own";
    EXPECT_EQ(mesh->layers[0].tiles.size(), 4u);
    // Every quad has its tile, an empty cell's included (id 0, still).
    for (const auto& tile : mesh->layers[1].tiles)
        ASSERT_NE(tile, nullptr);
    EXPECT_EQ(mesh->layers[1].tiles[0]->baseTileId, 0);
    EXPECT_FALSE(mesh->layers[1].tiles[0]->animated);
}

TEST_F(MapDecodersTest, ATileTakesItsFramesFromTheTilesetItIsDrawnFrom) {
    // Cells 2 and 6 are both local tile 1 of their own tileset, since 2 - 1 and 6 - 5 both give 1.
    // The two animation lists differ, so taking the frames from the wrong tileset would show.
    const auto map = game::MapDocumentReader::ReadTileMap(
        R"({"width": 2, "height": 1, "tilewidth": 16, "tileheight": 16, "layers": [
              {"name": "ground", "type": "tilelayer", "width": 2, "height": 1, "data": [2, 6]}],
            "tilesets": [{"firstgid": 1, "name": "a", "image": "a.png", "imagewidth": 32, "imageheight": 32,
                          "tilewidth": 16, "tileheight": 16,
                          "tiles": [{"id": 1, "animation": [{"tileid": 1, "duration": 100},
                                                            {"tileid": 2, "duration": 100}]}]},
                         {"firstgid": 5, "name": "b", "image": "b.png", "imagewidth": 32, "imageheight": 32,
                          "tilewidth": 16, "tileheight": 16,
                          "tiles": [{"id": 1, "animation": [{"tileid": 1, "duration": 50},
                                                            {"tileid": 3, "duration": 50}]}]}]})",
        "tiles");
    const auto mesh = MapDecoders::DecodeTileMesh(*map, 0, game::MapRect(0, 0, 2, 1), "road");
    const auto& tiles = mesh->layers.at(0).tiles;
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_TRUE(tiles[0]->animated);
    // Frame ids in the document are local to the tileset, and the decoder adds its first id: 1 + 2
    // gives 3 here, and 5 + 3 gives 8 for the other tile.
    EXPECT_EQ(tiles[0]->frames->at(1).tileid, 3) << "the first tileset's frames, made global";
    ASSERT_TRUE(tiles[1]->animated) << "a tile of the second tileset animates by that tileset's list";
    EXPECT_EQ(tiles[1]->frames->at(1).tileid, 8);
    // The sum of both frames, 50 + 50. The first tileset's list would give 200.
    EXPECT_EQ(tiles[1]->totalDuration, 100);
}

// The document lists the second group, then the loose layer, then the first group. The order of
// the mesh therefore has to come from the groups' names, not from their place in the document. In
// the tests without groups, top-level tile layers are meshed as usual.
TEST_F(MapDecodersTest, GroupedTileLayersAreMeshedFirstGroupFirstAndASecondGroupAloneIsRefused) {
    const std::string first = R"({"name": "tiles", "type": "group", "layers": [)" +
                              TileLayer("ground", "1, 1, 1, 1") + ", " + TileLayer("middle", "2, 2, 2, 2") +
                              "]}";
    const std::string second =
        R"({"name": "tiles_b", "type": "group", "layers": [)" + TileLayer("upper", "3, 3, 3, 3") + "]}";
    // A top-level tile layer beside the groups is not meshed.
    const auto grouped =
        MapDecoders::DecodeTileMesh(*TileMap(second + ", " + TileLayer("top", "4, 4, 4, 4") + ", " + first),
                                    0, game::MapRect(0, 0, 2, 2), "road");
    std::vector<std::string> names;
    for (const game::MapLayer& layer : grouped->layers)
        names.push_back(layer.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ground", "middle", "upper"}));
    try {
        // The second group has a usable tile layer, but without the first one the map is refused,
        // and the error gives the name passed in by the caller.
        MapDecoders::DecodeTileMesh(*TileMap(second), 0, game::MapRect(0, 0, 2, 2), "road");
        ADD_FAILURE() << "no error";
    } catch (const eng::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("'road'"), std::string::npos) << error.what();
    }
}

// A meshed layer whose properties name no draw style takes the defaults: the first is the one for a layer
// under the second group when that group has a layer whose name holds this one's (without its marker "_a"),
// unless the name holds the plain marker.
TEST_F(MapDecodersTest, MeshedLayersTakeTheDefaultDrawStylesByTheSecondGroupsNames) {
    using Names = game::MapLayerNames;
    const std::string first = R"({"name": "tiles", "type": "group", "layers": [)" +
                              TileLayer("ground_a", "1, 1, 1, 1") + ", " + TileLayer("middle", "2, 2, 2, 2") +
                              ", " + TileLayer("tile_ground", "2, 2, 2, 2") + "]}";
    const std::string second =
        R"({"name": "tiles_b", "type": "group", "layers": [)" + TileLayer("ground_high", "3, 3, 3, 3") + "]}";
    const auto grouped =
        MapDecoders::DecodeTileMesh(*TileMap(first + ", " + second), 0, game::MapRect(0, 0, 2, 2), "road");
    std::vector<std::string> styles;
    for (const game::MapLayer& layer : grouped->layers) {
        styles.push_back(layer.drawProperties.nameA);
        EXPECT_EQ(layer.drawProperties.nameB, Names::kSecondStyle) << layer.name;
    }
    // The entries stand for "ground_a", "middle", "tile_ground" and "ground_high". Without its
    // marker the first is "ground", which "ground_high" contains. The name "middle" is not
    // contained in it. The last is the second group's own layer and matches itself.
    EXPECT_EQ(styles, (std::vector<std::string>{Names::kFirstStyleUnderSecond, Names::kFirstStyle,
                                                Names::kFirstStyle, Names::kFirstStyleUnderSecond}));
    // Without the second group every layer takes the first default.
    const auto alone = MapDecoders::DecodeTileMesh(*TileMap(first), 0, game::MapRect(0, 0, 2, 2), "road");
    for (const game::MapLayer& layer : alone->layers)
        EXPECT_EQ(layer.drawProperties.nameA, Names::kFirstStyle) << layer.name;
}

}  // namespace

namespace {

TEST_F(MapDecodersTest, TheTileMeshQuadsArePixelCornersCentredOnTheAreaAndFindTheTilesUnderARect) {
    const auto map = game::MapDocumentReader::ReadTileMap(
        R"({"width": 2, "height": 1, "tilewidth": 16, "tileheight": 16, "layers": [
              {"name": "ground", "type": "tilelayer", "width": 2, "height": 1, "data": [1, 2]}],
            "tilesets": [{"firstgid": 1, "name": "a", "image": "a.png", "imagewidth": 32, "imageheight": 16,
                          "tilewidth": 16, "tileheight": 16,
                          "tiles": [{"id": 1, "animation": [{"tileid": 0, "duration": 100},
                                                            {"tileid": 1, "duration": 100}]}]}]})",
        "tiles");
    // The area is 2 by 1 cells of 16 pixels, so 32 by 16, and its centre lies at the origin. Thus
    // x runs from -16 to 16 and y from 8 at the top down to -8. The cells share the edge at x = 0,
    // but each has its own four corners there.
    const auto mesh = MapDecoders::DecodeTileMesh(*map, 0, game::MapRect(0, 0, 2, 1), "road");
    // Cell (0, 0) and then cell (1, 0), each top-left, top-right, bottom-left, bottom-right.
    const std::vector<eng::Vector3> corners{{-16, 8, 0}, {0, 8, 0},  {-16, -8, 0}, {0, -8, 0},
                                            {0, 8, 0},   {16, 8, 0}, {0, -8, 0},   {16, -8, 0}};
    EXPECT_EQ(mesh->vertices, corners) << "top-left, top-right, bottom-left, bottom-right of each cell";
    // The second cell's rectangle in the same pixels (its left edge and top edge) holds its animated tile;
    // the first cell's holds none.
    ASSERT_EQ(mesh->AnimatedTilesInRect(0.0f, 8.0f, 16.0f, 16.0f, -1).size(), 1u);
    // The animation is given for local tile 1, which is id 2 once the tileset's first id is added.
    // The mesh reports the id of the cell, not that of the frame being shown.
    EXPECT_EQ(mesh->AnimatedTilesInRect(0.0f, 8.0f, 16.0f, 16.0f, -1)[0]->baseTileId, 2);
    // This rectangle ends at x = 0, where the animated cell begins. A shared edge does not count
    // as lying under the rectangle.
    EXPECT_TRUE(mesh->AnimatedTilesInRect(-16.0f, 8.0f, 16.0f, 16.0f, -1).empty());
}

TEST_F(MapDecodersTest, EachObjectLayerIsATilelessPartAfterTheTileLayersSizedToTheArea) {
    // The object layers give their own size as 0 by 0, so the sizes checked below cannot come from
    // them.
    const std::string points =
        R"({"name": "points", "type": "objectgroup", "width": 0, "height": 0, "objects": []})";
    const std::string effects =
        R"({"name": "effect_2", "type": "objectgroup", "width": 0, "height": 0, "objects": []})";
    // The area is one row high although the map has two, which separates the two possible sources:
    // a height of 1 must be the area's. The tile layer stands between the object layers in the
    // document but comes first in the mesh.
    const auto mesh = MapDecoders::DecodeTileMesh(
        *TileMap(points + ", " + TileLayer("ground", "1, 1, 1, 1") + ", " + effects), 3,
        game::MapRect(0, 0, 2, 1), "road");
    ASSERT_EQ(mesh->layers.size(), 3u);
    EXPECT_EQ(mesh->layers[0].name, "ground");
    struct Part {
        const char* name;
        std::int32_t kind;
    };
    for (std::size_t i = 0; i < 2; ++i) {
        // The part's kind differs with the layer: 0 for "points" and 1 for "effect_2". The
        // document type is "objectgroup" for both, so it cannot be what decides.
        const Part expected = i == 0 ? Part{"points", 0} : Part{"effect_2", 1};
        // Index 0 is the tile layer, so the object layers start at 1 and keep the order they have
        // in the document.
        const game::MapLayer& part = mesh->layers[i + 1];
        EXPECT_EQ(part.name, expected.name);
        EXPECT_EQ(part.kind, expected.kind) << expected.name;
        EXPECT_TRUE(part.tiles.empty()) << expected.name;
        ASSERT_NE(part.source, nullptr);
        EXPECT_EQ(part.source->width, 2) << expected.name;
        EXPECT_EQ(part.source->height, 1) << expected.name;
        ASSERT_NE(part.settings, nullptr);
        EXPECT_EQ(part.settings->layerIndex, 3) << "the object-layer index the caller gives";
    }
    // A map without object layers has only its tile-layer parts.
    EXPECT_EQ(MapDecoders::DecodeTileMesh(*TileMap(TileLayer("ground", "1, 1, 1, 1")), 3,
                                          game::MapRect(0, 0, 2, 2), "road")
                  ->layers.size(),
              1u);
}

}  // namespace
