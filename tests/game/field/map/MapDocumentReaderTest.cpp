/*
 * Parses small JSON texts with the static calls of MapDocumentReader and checks the records that
 * come back. Each read also takes a source name, and the failure tests expect that name in the
 * error text, so a bad map can be traced to its part. ErrorOf supplies that text. The last test
 * hands a parsed layer to MapCollisionInfo and checks its answers for cells together with what it
 * logs on the fixture's console.
 */
#include "game/field/map/MapDocumentReader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Errors.h"
#include "game/field/map/MapCollisionInfo.h"
#include "game/field/movement/JumpStep.h"
#include "game/field/movement/WaitStep.h"
#include "support/EngineTest.h"

namespace {

using game::MapDocumentReader;

using MapDocumentReaderTest = EngineTest;

// Runs the read and returns the message of the FormatException it throws. A read that succeeds
// gives "(no error)", which contains none of the names the tests search for, so a missing failure
// shows up as npos. Exceptions of another type are not caught here and fail the test themselves.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const eng::FormatException& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(MapDocumentReaderTest, ACatalogueFindsItsFirstExactEntryAndCarriesInlineParts) {
    // Three entries differ only by case or position: "town", "Town" and "town" again. Duplicates
    // are therefore accepted when reading, and the lookup decides between them.
    const auto catalog = MapDocumentReader::ReadCatalog(R"({"group": "emberford",
        "assets": [{"type": "sprite", "name": "lamp"}],
        "entries": [{"name": "town", "tileMap": "town_tiles", "collisionMap": "town_walls",
                     "routineParts": [{"key": "elder_3", "assetName": "elder", "text": "{\"steps\": []}"}]},
                    {"name": "Town", "tileMap": "other"},
                    {"name": "town", "tileMap": "second"}]})",
                                                        "catalog");
    ASSERT_TRUE(catalog.has_value());
    EXPECT_EQ(catalog->group, "emberford");
    EXPECT_EQ(catalog->assets[0].NameWithSuffix("_hd"), "lamp_hd");
    const game::MapCatalogEntry* town = catalog->FindEntry("town");
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->GetTileMap(), "town_tiles") << "the first match wins";
    EXPECT_EQ(town->GetRemapMap(), "") << "an absent part reads empty";
    EXPECT_EQ(catalog->FindEntry(""), nullptr);
    EXPECT_EQ(catalog->FindEntry("TOWN"), nullptr) << "case counts";
    EXPECT_EQ(catalog->FindEntry("Town")->GetTileMap(), "other");

    const game::MapPartRef& routine = town->routineParts[0];
    // The part holds a whole routine as JSON inside a JSON string, so its text can go straight
    // back into the reader. An empty step list still gives a routine, not null.
    EXPECT_TRUE(routine.HasInlineText());
    // The number comes from the end of the key: "elder_3" gives 3. A key with no number, or with
    // letters after it as in "elder_3b", throws instead of reading as 0 or 3.
    EXPECT_EQ(routine.GetRoutineNumber(), 3);
    EXPECT_NE(MapDocumentReader::ReadRoutine(routine.text, routine.key), nullptr);
    EXPECT_THROW((game::MapPartRef{"elder", "", ""}.GetRoutineNumber()), eng::FormatException);
    EXPECT_THROW((game::MapPartRef{"elder_3b", "", ""}.GetRoutineNumber()), eng::FormatException);
}

TEST_F(MapDocumentReaderTest, MapDocumentsKeepTheirLayersTilesetsAndASinglePrecisionVersion) {
    const auto tiles = MapDocumentReader::ReadTileMap(R"({"height": 2, "width": 3, "tilewidth": 16,
        "tileheight": 16, "orientation": "orthogonal", "version": 1.5, "infinite": false,
        "layers": [{"id": 1, "name": "ground", "type": "tilelayer", "width": 3, "height": 2,
                    "data": [1, 2, 3, 4, 5, 6]},
                   {"id": 2, "name": "sky", "type": "imagelayer", "image": "sky.png"},
                   {"id": 3, "name": "things", "type": "objectgroup",
                    "objects": [{"id": 9, "name": "door", "type": "27", "x": 16, "y": 32, "width": 48,
                                 "height": 16, "properties": [{"name": "kind", "type": "int", "value": "3"}]}]}],
        "tilesets": [{"firstgid": 1, "image": "town.png", "imagewidth": 64, "imageheight": 64,
                      "tilewidth": 16, "tileheight": 16,
                      "tiles": [{"id": 3, "animation": [{"tileid": 3, "duration": 100}]}]}]})",
                                                      "town_tiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->width, 3);
    // 1.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(tiles->version, 1.5f);
    ASSERT_EQ(tiles->layers.size(), 3u);
    // In a layer 3 wide, index 4 is column 1 of row 1, which holds 5.
    EXPECT_EQ(tiles->layers[0].data[4], 5);
    EXPECT_TRUE(tiles->layers[1].IsImageLayer());
    // Property values stay text even when their declared type is "int"; converting is left to the
    // user of the value.
    EXPECT_EQ(tiles->FindLayer("things")->objects[0].properties[0].value, "3");
    EXPECT_EQ(tiles->tilesets[0].tiles[0].animation[0].duration, 100);
    // Release empties the record but does not free it: the pointer still owns it, so its layers
    // can be looked at afterwards.
    tiles->Release();
    EXPECT_TRUE(tiles->layers.empty());

    // Empty text is no format error. It gives null, so callers have to check the result before
    // using it.
    EXPECT_EQ(MapDocumentReader::ReadMapDocument("", "empty"), nullptr) << "no text, no record";
    const auto record = MapDocumentReader::ReadPartRecord(R"({"width": 2, "height": 1, "cells": [4, 5],
        "palettes": [4, 5]})",
                                                          "encounters");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->cells[1], 5);
}

TEST_F(MapDocumentReaderTest, BadTextNamesTheSourceAndTheField) {
    // The cells are a string where a list is expected. The same text is read twice, once to find
    // the source in the message and once to find the path of the field.
    EXPECT_NE(ErrorOf([] {
                  MapDocumentReader::ReadTileMap(R"({"layers": [{"data": "AAAA"}]})", "town_tiles");
              }).find("map part 'town_tiles'"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] {
                  MapDocumentReader::ReadTileMap(R"({"layers": [{"data": "AAAA"}]})", "town_tiles");
              }).find("layers[0].data"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { MapDocumentReader::ReadCatalog("[1, 2]", "catalog"); }).find("catalog"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] {
                  // 4294967296 is 2 to the power 32, one more than 32 bits can hold. It has to be
                  // refused, since cutting it down would turn the cell into 0.
                  MapDocumentReader::ReadMapDocument(R"({"layers": [{"data": [4294967296]}]})", "walls");
              }).find("walls"),
              std::string::npos);
    // Kind 2 is a valid step, so the failure has to come from the second one and give its number.
    const std::string badKind = ErrorOf(
        [] { MapDocumentReader::ReadRoutine(R"({"steps": [{"kind": 2}, {"kind": 12}]})", "elder_3"); });
    EXPECT_NE(badKind.find("elder_3"), std::string::npos) << badKind;
    EXPECT_NE(badKind.find("kind: 12"), std::string::npos) << badKind;
}

TEST_F(MapDocumentReaderTest, ARoutineFileBecomesItsStepsInOrderWithRecordDefaults) {
    const auto routine = MapDocumentReader::ReadRoutine(
        R"({"steps": [{"kind": 2, "delay": 0.5}, {"kind": 7, "tileX": 3, "tileY": 4, "duration": 1, "height": 2}]})",
        "elder_3");
    ASSERT_NE(routine, nullptr);
    ASSERT_EQ(routine->steps.size(), 2u);
    EXPECT_NE(dynamic_cast<game::WaitStep*>(routine->steps[0].get()), nullptr);
    const auto* jump = dynamic_cast<game::JumpStep*>(routine->steps[1].get());
    ASSERT_NE(jump, nullptr);
    // The JSON has no layer key. The 2 beside it is the jump's height, a separate field.
    EXPECT_EQ(jump->layer, 2) << "the record's default floor";
}

TEST_F(MapDocumentReaderTest, CellTestsAnswerByLayerIdOrNameAndLogCellsOutsideTheLayer) {
    game::MapCollisionInfo walls;
    // Six cells at width 3 make two rows: 0, 1, 0 and 2, 0, 0. Cell (x, y) is at index y * 3 + x,
    // and a value other than 0 counts as set, so (1, 0) and (0, 1) are set.
    walls.CollisionMap = MapDocumentReader::ReadMapDocument(
        R"({"layers": [{"id": 4, "name": "walls", "width": 3, "data": [0, 1, 0, 2, 0, 0]}]})", "walls");
    console().Clear();
    EXPECT_TRUE(walls.IsCellSetById(4, 0, 0, 1, 0));
    EXPECT_TRUE(walls.IsCellSetByName("walls", 1, 1, -1, 0)) << "offset into (0, 1)";
    EXPECT_FALSE(walls.IsCellSetById(4, 0, 0, 2, 1));
    EXPECT_TRUE(console().entries().empty());

    // Cell (0, 2) would be index 6, one past the last of the six. The answer is false, and an
    // error is logged as well.
    EXPECT_FALSE(walls.IsCellSetById(4, 0, 0, 0, 2)) << "a row past the last";
    EXPECT_EQ(console().Count(eng::LogType::Error, "outside layer 4 'walls'"), 1u);
    // Offsets at the ends of the int range stay out of the layer instead of wrapping onto a cell.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // -1 plus the minimum and 1 plus the maximum do not fit in 32 bits, and signed overflow is
    // undefined in C++. Both calls must log an error, which takes the count from 1 to 3.
    EXPECT_FALSE(walls.IsCellSetById(4, -1, 1, kMin, kMax));
    EXPECT_FALSE(walls.IsCellSetByName("walls", 1, -1, kMax, kMin));
    EXPECT_EQ(console().Count(eng::LogType::Error, "outside layer 4 'walls'"), 3u);
    console().Clear();
    EXPECT_FALSE(walls.IsCellSetByName("roof", 0, 0, 0, 0));
    EXPECT_FALSE(walls.IsCellSetById(99, 0, 0, 0, 0));
    EXPECT_TRUE(console().entries().empty()) << "an unknown layer is no error";

    // The cell asked for below was set before. After Dispose the answer is false, so a lookup has
    // to cope with a null CollisionMap.
    walls.Dispose();
    EXPECT_EQ(walls.CollisionMap, nullptr) << "released without cells";
    EXPECT_FALSE(walls.IsCellSetById(4, 0, 0, 1, 0));
}

}  // namespace
