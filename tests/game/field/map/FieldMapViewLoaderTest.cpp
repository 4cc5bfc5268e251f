/*
 * Drives a map view load from catalogue to finished view and checks what each kind of part leaves
 * in that view. The first fixture writes part files into a private copy of the data, lists them in
 * a registry built in memory, starts the catalogue and the view load, and then pumps frames until
 * the loader's update answers true. Parts have to be written before the start, because the
 * registry is built from the names noted so far. An ended load may be done, missing or failed, so
 * each test checks the state before it reads the view. The second fixture sends the sample maps
 * through the same loader, without and with worker threads.
 */
#include "game/field/map/FieldMapViewLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

using game::FieldMapViewLoader;
using game::MapCellLayer;
using game::MapObjectLayer;
using game::MapRect;

// A map group "test" written into a private data copy: each test writes its parts, then starts the load.
class FieldMapViewLoaderTest : public CopiedDataTest {
protected:
    // Writes the file and notes its name. Start turns the noted names into registry entries, so a
    // part written after Start has no entry, and a name written twice is listed twice unless
    // names_ is cleared in between.
    void Part(const std::string& name, const std::string& json) {
        master_test::WriteFile(copy.root() / "maps" / "test" / (name + ".json"), json);
        names_.push_back(name);
    }

    // Takes the catalogue's entries as JSON objects already joined by commas, and replaces handle,
    // loader and view. Without a request the loader gets a null pointer, which the tests use for a
    // load with the collision switch off.
    void Start(const std::string& entries, std::shared_ptr<game::MapLoadRequest> request = nullptr,
               std::map<std::int32_t, std::int32_t> variants = {}) {
        // A catalogue of its own per load: the asset loader keeps a loaded text.
        const std::string catalogue = "catalog" + std::to_string(++starts_);
        // The catalogue goes through Part like any other file, so it gets its own registry entry
        // and can be found by name when the load starts.
        Part(catalogue, R"({"id": "test", "group": "test", "entries": [)" + entries + "]}");
        std::string registry = master_test::ReadFile(copy.root() / "registry.json");
        // Cuts the closing brackets of the outer list, and whatever follows them, so that one more
        // group can be appended. The text is read afresh from the copy each time and never written
        // back, so groups from earlier starts don't pile up. A registry without that ending would
        // make erase throw.
        registry.erase(registry.rfind("]}"));
        registry += R"(,{"key": "test", "value": {"entries": [)";
        for (std::size_t i = 0; i < names_.size(); ++i)
            registry += (i > 0 ? "," : "") + std::string(R"({"key": ")") + names_[i] +
                        R"(", "value": "maps/test/)" + names_[i] + R"("})";
        // Closes, in order, the group's entry list, its value and the group itself, then puts back
        // the outer ending that was cut off above.
        registry += "]}}]}";
        // The store belongs to a process-wide instance and is replaced before the catalogue load
        // starts, so that the load finds the names just written.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
        handle = game::MapCatalogLoader::StartLoad("test", catalogue);
        loader = std::make_unique<FieldMapViewLoader>(handle, request);
        // Filled in before Begin, so the table is in place for the whole load.
        loader->variantTable = std::move(variants);
        view = loader->Begin("m", false, 0, false);
    }

    // True means the load ended within the given frames, not that it succeeded: missing and failed
    // loads end this way too. False means that it was still running when the frames ran out.
    bool Run(int frames = 40) {
        return host.RunUntil([this] { return loader->Update(); }, frames);
    }

    // Builds one tile layer. The height is the cell count divided by the width, so 12 cells at
    // width 4 give height 3. The width must not be zero and should divide the count evenly, or the
    // data would hold more cells than width times height. The name goes in unescaped.
    static std::string Layer(int id, const std::string& name, int width, const std::vector<int>& cells) {
        std::string data;
        for (std::size_t i = 0; i < cells.size(); ++i)
            data += (i > 0 ? "," : "") + std::to_string(cells[i]);
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
               R"(", "type": "tilelayer", "width": )" + std::to_string(width) + R"(, "height": )" +
               std::to_string(cells.size() / width) + R"(, "data": [)" + data + "]}";
    }
    static std::string Doc(const std::string& layers) { return R"({"layers": [)" + layers + "]}"; }

    // A 4 x 3 tile map (tile 5 animated) and an object map whose area object covers (1, 1, 2, 2).
    void WriteTileAndObjectMaps() {
        // Tile numbers in the layers start at firstgid, so the animated tile with id 4 appears as
        // 1 + 4 = 5. It sits at index 5 of a row length of 4, which is tile (1, 1). The upper
        // layer's single 2 at index 6 is tile (2, 1). Both lie inside the area.
        Part("tiles", R"({"width": 4, "height": 3, "tilewidth": 16, "tileheight": 16,
            "tilesets": [{"firstgid": 1, "tiles": [{"id": 4, "animation": [{"duration": 100, "tileid": 4},
                                                                         {"duration": 100, "tileid": 5}]}]}],
            "layers": [)" +
                          Layer(1, "ground", 4, {1, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 1}) + "," +
                          Layer(2, "upper", 4, {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}) + "]}");
        // Object positions are in pixels: 16, 16, 32, 32 over 16-pixel tiles gives the area (1, 1,
        // 2, 2), and the npc at 32, 16 stands on tile (2, 1). The integer properties are written
        // as strings, and the tests expect them back as numbers.
        Part("objects", R"({"layers": [{"id": 1, "name": "ground", "type": "objectgroup", "objects": [
            {"id": 1, "name": "area", "x": 16, "y": 16, "width": 32, "height": 32,
             "properties": [{"name": "type", "type": "int", "value": "27"}]},
            {"id": 2, "name": "npc", "x": 32, "y": 16, "width": 16, "height": 16,
             "properties": [{"name": "type", "type": "int", "value": "6"},
                            {"name": "directionFlags", "type": "int", "value": "4"}]}]}]})");
    }

    // The assets that the next Start registers, earlier catalogues included. It survives a Start,
    // so a loop that writes the same parts again clears it first.
    std::vector<std::string> names_;
    // Counts on through a test and isn't reset with names_, which keeps each catalogue name in
    // that test different from the ones before.
    int starts_ = 0;
    std::shared_ptr<game::MapCatalogHandle> handle;
    std::unique_ptr<FieldMapViewLoader> loader;
    // Shared with the loader and still usable after the loader is disposed, until the view itself
    // is released.
    std::shared_ptr<game::FieldMapView> view;
};

// The smallest entry that can load. Nothing fixes an area, so it stays the zero rectangle, and no
// asset is requested, yet the view still has to end up marked as loaded.
TEST_F(FieldMapViewLoaderTest, AnEntryNamingNoPartsIsDoneOnceTheSubObjectTaskRan) {
    Start(R"({"name": "m"})");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(loader->IsDone());
    EXPECT_FALSE(loader->IsFailed());
    EXPECT_TRUE(view->isLoaded);
    EXPECT_EQ(view->area, MapRect(0, 0, 0, 0));
    EXPECT_FALSE(view->remap.has_value());
    EXPECT_TRUE(view->routinesByNumber.empty());
    EXPECT_EQ(loader->RequestCount(), 0u);
}

// The catalogue itself loads here, but no entry is called \"m\". The load ends in a state of its
// own, which Run reports as ended just as it does a finished one.
TEST_F(FieldMapViewLoaderTest, AMapNotInTheCatalogueIsMissing) {
    Start(R"({"name": "other"})");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(loader->IsMissing());
    EXPECT_FALSE(view->isLoaded);
}

// Names nearly every kind of part in one entry and checks where each is stored. No request is
// passed, so the collision switch is off and the collision map, although present, yields no cells.
TEST_F(FieldMapViewLoaderTest, TheTileAndObjectMapsFixTheAreaAndEveryPartIsStored) {
    WriteTileAndObjectMaps();
    Part("collision", Doc(Layer(7, "ground", 4, {1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1})));
    Part("record", R"({"width": 2, "height": 1, "cells": [3, 4], "palettes": [3, 4]})");
    Part("overlay", Doc(Layer(1, "ground", 4, std::vector<int>(12, 0))));
    Part("extra", Doc(Layer(1, "ground", 4, std::vector<int>(12, 2))));
    Part("walk", R"({"steps": [{"kind": 2, "delay": 1.0}]})");
    // The routine's number comes from the end of its key, so npc_walk_4 is stored under 4. The
    // inline record names an asset that was never written: its text comes from the entry, so it
    // needs no registry name.
    Start(R"({"name": "m", "tileMap": "tiles", "objectMap": "objects", "collisionMap": "collision",
              "mapRecord": "record", "overlayMap": "overlay", "extraMap": "extra",
              "routineParts": [{"key": "npc_walk_4", "assetName": "walk"}],
              "recordParts": [{"key": "inline", "assetName": "inline_record",
                               "text": "{\"width\": 1, \"height\": 1, \"cells\": [9]}"}]})");
    ASSERT_TRUE(Run());
    ASSERT_TRUE(loader->IsDone()) << loader->GetFailure();
    // The area object wins over the 4 x 3 tile map, and everything cut to the area below counts
    // from its corner.
    EXPECT_EQ(view->area, MapRect(1, 1, 2, 2));

    ASSERT_NE(view->tileMap.TileMesh, nullptr);
    const game::MapTileGrid& grid = *view->tileMap.TileMesh;
    // The area is 2 x 2, so the grid has four quads, not the twelve of the whole map.
    EXPECT_EQ(grid.QuadCount(), 4u) << "one quad per tile of the area";
    ASSERT_EQ(grid.layers.size(), 2u);
    EXPECT_EQ(grid.layers[0].sortingLayer, 9);
    EXPECT_TRUE(grid.layers[0].tiles[0]->animated) << "tile (1, 1) is tile 5, whose tileset animates it";
    // Quads run row by row within the area, so map tile (2, 1) is at (1 - 1) * 2 + (2 - 1) = 1.
    ASSERT_NE(grid.layers[1].tiles[1], nullptr) << "map tile (2, 1) is the area's second quad";
    EXPECT_EQ(grid.layers[1].tiles[1]->baseTileId, 2);
    ASSERT_NE(grid.layers[1].tiles[0], nullptr) << "an empty cell keeps its tile record";
    EXPECT_EQ(grid.layers[1].tiles[0]->baseTileId, 0);

    ASSERT_NE(view->objects.Objects, nullptr);
    const auto* layer = dynamic_cast<const MapObjectLayer*>(view->objects.Objects->at(0).get());
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->objects.size(), 2u);
    // The area object stays in the list as the first object, so the npc is the second.
    EXPECT_EQ(layer->objects[1]->type, 6);
    EXPECT_EQ(layer->objects[1]->directionFlags, 4);
    EXPECT_EQ(layer->objects[1]->worldPosition.z, 349.0f);

    EXPECT_EQ(view->collision.Cells, nullptr) << "cells only with the collision switch";
    ASSERT_NE(view->record, nullptr);
    EXPECT_EQ(view->record->cells, (std::vector<int>{3, 4}));
    EXPECT_EQ(view->recordsByKey.at("inline")->cells, std::vector<int>{9});
    EXPECT_EQ(loader->RequestedCount("inline_record"), 0u) << "an inline part's asset is never asked for";
    EXPECT_TRUE(view->overlay.has_value());
    ASSERT_NE(view->extraMap, nullptr);
    EXPECT_EQ(view->routinesByNumber.count(4), 1u);
}

// Runs two loads in one test, since texts can be left behind in two ways: by a load that fails
// halfway, and by a lazy part whose text passes to the view.
TEST_F(FieldMapViewLoaderTest, InlinePartsLeaveNoTextBehind) {
    // The second inline text of a name fails the load; the first, already registered, goes with the
    // loader and stays no engine object for good.
    Start(R"({"name": "m", "recordParts": [
        {"key": "a", "assetName": "twice", "text": "{\"width\": 1, \"height\": 1, \"cells\": [1]}"},
        {"key": "b", "assetName": "twice", "text": "{\"width\": 1, \"height\": 1, \"cells\": [2]}"}]})");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(loader->IsFailed());
    // The two parts have different keys. It is the shared asset name that collides, because inline
    // texts are registered by name.
    EXPECT_NE(loader->GetFailure().find("an inline text of that name is already registered"),
              std::string::npos)
        << loader->GetFailure();
    loader->Dispose();

    // A lazy part's own text is the view's, and went nowhere when the view was released.
    Start(
        R"({"name": "m", "lazyParts": [{"key": "notes", "assetName": "own", "text": "{\"lit\": false}"}]})");
    ASSERT_TRUE(Run());
    ASSERT_TRUE(loader->IsDone()) << loader->GetFailure();
    ASSERT_NE(view->FindEntry("notes"), nullptr);
    EXPECT_EQ(view->FindEntry("notes")->GetAsset()->text(), R"({"lit": false})");
    // Loader and view are let go separately, because the lazy text belongs to the view and
    // disposing the loader alone would leave it alive.
    loader->Dispose();
    view->Release();
    // One frame passes before the count, so that objects whose removal waits for a frame are gone
    // as well.
    host.RunFrames(1);
    int texts = 0;
    // Each comparison adds 0 or 1, so a single leftover object under either name makes the sum
    // differ from zero.
    host.engine().ForEachLiveObject(
        [&](const eng::Object* object) { texts += object->name() == "twice" || object->name() == "own"; });
    EXPECT_EQ(texts, 0);
}

// Base64 parts must behave like plain inline text: decoded, registered under the asset name, and
// there when the part is stored. Records are parsed on the way, while lazy parts are handed out as
// text.
TEST_F(FieldMapViewLoaderTest, PartsCarriedAsBase64AreDecodedAndRegisteredBeforeTheirCallbacks) {
    // Base64 of {"width": 1, "height": 1, "cells": [9]}, of {"note": "Grüße"} (UTF-8), of {"layers": []},
    // and an empty text, which counts as carried.
    Start(R"({"name": "m",
        "recordParts": [{"key": "coded", "assetName": "coded_record",
            "inlineBase64": "eyJ3aWR0aCI6IDEsICJoZWlnaHQiOiAxLCAiY2VsbHMiOiBbOV19"}],
        "lazyParts": [{"key": "notes", "assetName": "empty_notes", "inlineBase64": ""},
                      {"key": "greeting", "assetName": "greeting", "inlineBase64": "eyJub3RlIjogIkdyw7zDn2UifQ=="}],
        "subObjectMaps": [null, null, null, {"key": "s", "assetName": "sub3", "inlineBase64": "eyJsYXllcnMiOiBbXX0="}]})");
    ASSERT_TRUE(Run());
    ASSERT_TRUE(loader->IsDone()) << loader->GetFailure();
    EXPECT_EQ(view->recordsByKey.at("coded")->cells, std::vector<int>{9});
    ASSERT_NE(view->FindEntry("greeting"), nullptr);
    // Compares bytes, so this source has to be read as UTF-8 as well for the umlaut and the sharp
    // s to match.
    EXPECT_EQ(view->FindEntry("greeting")->GetAsset()->text(), "{\"note\": \"Grüße\"}") << "read as UTF-8";
    ASSERT_NE(view->FindEntry("notes"), nullptr);
    // An empty text is still a part that was carried. Treating it as absent would send the loader
    // to the registry for a name that isn't there.
    EXPECT_EQ(view->FindEntry("notes")->GetAsset()->text(), "");
    EXPECT_TRUE(loader->IsPartLoaded("empty_notes"));
    // The fourth entry of the sub object maps is recorded under the selector's key for index 3 and read
    // under its own name; the three missing ones before it are skipped and still count.
    EXPECT_TRUE(loader->IsPartLoaded(std::string(FieldMapViewLoader::kSubObjectMapKeyPrefix) + "3"));
    // Skipped entries leave no part record, but they keep their place in the numbering. Otherwise
    // the fourth entry would have been recorded under 0 instead of 3.
    for (const char* index : {"0", "1", "2"})
        EXPECT_FALSE(loader->HasPart(std::string(FieldMapViewLoader::kSubObjectMapKeyPrefix) + index));
    // The part record uses the index, while the objects in the view are found by the entry's own
    // key.
    EXPECT_EQ(view->objectsByKey.count("s"), 1u);
    EXPECT_EQ(loader->RequestCount(), 0u) << "nothing carried is asked of the registry";
}

TEST_F(FieldMapViewLoaderTest, AFaultyInlineTextFailsTheLoadNamingTheEntryAndKeepsTheEarlierOnes) {
    // Each case supplies the middle one of three record parts. The first and third are sound,
    // which shows that the load stops exactly at the faulty entry.
    struct Case {
        const char* what;
        const char* second;
        const char* cause;
        // In the duplicate case this is 'first', because the second entry reuses that name and the
        // failure names the asset rather than the key.
        const char* failingPart;
    };
    const Case cases[] = {
        {"not Base64", R"({"key": "b", "assetName": "second", "inlineBase64": "not base64!"})", "not Base64",
         "part 'second'"},
        {"a name already registered", R"({"key": "b", "assetName": "first", "inlineBase64": "e30="})",
         "already registered", "part 'first'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the error count below covers this load alone.
        console().Clear();
        Start(std::string(R"({"name": "m", "recordParts": [
        {"key": "a", "assetName": "first", "inlineBase64": "eyJ3aWR0aCI6IDEsICJoZWlnaHQiOiAxLCAiY2VsbHMiOiBbOV19"},
        )") + c.second +
              R"(,
        {"key": "c", "assetName": "third", "text": "{\"width\": 1, \"height\": 1, \"cells\": [3]}"}]})");
        ASSERT_TRUE(Run());
        EXPECT_TRUE(loader->IsFailed());
        EXPECT_FALSE(view->isLoaded);
        EXPECT_EQ(console().Count(eng::LogType::Error, "FieldMapViewLoader"), 1u);
        EXPECT_NE(loader->GetFailure().find("group 'test'"), std::string::npos) << loader->GetFailure();
        EXPECT_NE(loader->GetFailure().find(c.failingPart), std::string::npos) << loader->GetFailure();
        EXPECT_NE(loader->GetFailure().find(c.cause), std::string::npos) << loader->GetFailure();
        EXPECT_TRUE(loader->IsPartLoaded("first")) << "the entry before stays registered and recorded";
        EXPECT_EQ(loader->GetText("test", "first"), R"({"width": 1, "height": 1, "cells": [9]})")
            << "the first text under the name is the one kept";
        EXPECT_FALSE(loader->HasPart("third")) << "the entries after it are not visited";
        // The next case carries a text named 'first' again, so this load's text has to be gone
        // before it starts.
        loader->Dispose();
    }
}

// The same entry names both a collision map and a remap map. With the switch on only the collision
// cells are stored, with it off only the remapped part.
TEST_F(FieldMapViewLoaderTest, TheCollisionSwitchDecidesBetweenCollisionCellsAndTheRemappedPart) {
    for (const int collisionSwitch : {0, 1}) {
        SCOPED_TRACE(collisionSwitch);
        // The loop writes the same parts again under the same names. Without this the second
        // registry would list each of them twice.
        names_.clear();
        WriteTileAndObjectMaps();
        // The one open cell is index 5, tile (1, 1), which is the area's first cell. The area's
        // cells therefore read 0, 1, 1, 1, while an uncut map would start with 1.
        Part("collision", Doc(Layer(7, "ground", 4, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1})));
        // Puts a value that the variant table knows next to one it doesn't, so the first two cells
        // show both outcomes.
        Part("remap", Doc(Layer(1, "ground", 4, {5, 7, 5, 0, 0, 0, 0, 0, 0, 0, 0, 5})));
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetCollisionSwitch(collisionSwitch);
        Start(R"({"name": "m", "tileMap": "tiles", "objectMap": "objects", "collisionMap": "collision",
                  "remapMap": "remap"})",
              request, {{5, 2}});
        ASSERT_TRUE(Run());
        ASSERT_TRUE(loader->IsDone()) << loader->GetFailure();
        if (collisionSwitch != 0) {
            ASSERT_NE(view->collision.Cells, nullptr);
            // The layers are held by a common base type. A layer of another kind gives a null
            // pointer here, which the next check catches.
            const auto* cells = dynamic_cast<const MapCellLayer*>(view->collision.Cells->at(0).get());
            ASSERT_NE(cells, nullptr);
            EXPECT_EQ(cells->width, 2);
            EXPECT_EQ(cells->cells, (std::vector<int>{0, 1, 1, 1})) << "the area's four cells";
            EXPECT_FALSE(view->remap.has_value());
        } else {
            EXPECT_EQ(view->collision.Cells, nullptr);
            ASSERT_TRUE(view->remap.has_value());
            EXPECT_EQ(view->remap->CollisionMap->layers[0].data[0], 2) << "5 is a key of the variant table";
            EXPECT_EQ(view->remap->CollisionMap->layers[0].data[1], 7) << "7 is not: it keeps its value";
        }
        loader->Dispose();
    }
}

// The remap cell picks the column and the layer id picks the row. Cell 0 holds 5, which the
// variant table turns into 2, so column variant2 is read. Cell 1 holds 0, which selects nothing,
// so the variable map's own 9 stays.
TEST_F(FieldMapViewLoaderTest, VariableCellsTakeTheVariantRowsColumnMinusOne) {
    WriteTable("table75",
               "id,variant1,variant2,variant3,variant4,variant5,variant6,variant7,variant8\n"
               "1,0,0,0,0,0,0,0,0\n2,0,3,0,0,0,0,0,0\n");
    // The table has to be written before this, since the tables are read here and the map load
    // then looks the rows up.
    ASSERT_TRUE(LoadAll());
    WriteTileAndObjectMaps();
    Part("remap", Doc(Layer(1, "ground", 2, {5, 0})));
    Part("variable", Doc(Layer(1, "a", 2, {9, 9}) + "," + Layer(2, "b", 2, {9, 9})));
    Start(R"({"name": "m", "tileMap": "tiles", "objectMap": "objects", "remapMap": "remap",
              "variableMap": "variable"})",
          nullptr, {{5, 2}});
    ASSERT_TRUE(Run());
    ASSERT_TRUE(loader->IsDone()) << loader->GetFailure();
    ASSERT_TRUE(view->variable.has_value());
    const auto& layers = view->variable->CollisionMap->layers;
    EXPECT_EQ(layers[0].data, (std::vector<int>{1, 9})) << "row 1's variant2 is 0: |0 - 1| = 1";
    EXPECT_EQ(layers[1].data, (std::vector<int>{2, 9})) << "row 2's variant2 is 3: |3 - 1| = 2";
    ASSERT_NE(view->variable->Cells, nullptr);
    // The view keeps one set of cells per layer of the variable map.
    EXPECT_EQ(view->variable->Cells->size(), 2u);
}

// The base overlay is 0, 4, so only its second cell is copied, and only into the layer that
// table59 selects. The remap map is all zero, which keeps the variant columns out of the result.
TEST_F(FieldMapViewLoaderTest, AVariableMapWithABaseOverlayTakesItsNonZeroCellsOnTheSelectedLayer) {
    std::string row59 = "2";
    // The row has id 2 and 26 further columns, all 0 but the seventh. That one is the selected
    // column, so layer id 2 is switched on.
    for (int i = 1; i <= 26; ++i)
        row59 += i == 7 ? ",1" : ",0";
    // The header has to follow the same order as the row: int01 to int06, then selected, then
    // int08 to int26, with numbers below ten padded by a zero.
    std::string header59 = "id";
    for (int i = 1; i <= 26; ++i)
        header59 +=
            i == 7 ? std::string(",selected") : ",int" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    WriteTable("table59", header59 + "\n" + row59 + "\n");
    ASSERT_TRUE(LoadAll());
    WriteTileAndObjectMaps();
    Part("remap", Doc(Layer(1, "ground", 2, {0, 0})));
    Part("base", Doc(Layer(1, "ground", 2, {0, 4})));
    Part("variable", Doc(Layer(1, "a", 2, {9, 9}) + "," + Layer(2, "b", 2, {9, 9})));
    Start(R"({"name": "m", "tileMap": "tiles", "objectMap": "objects", "remapMap": "remap",
              "baseOverlayMap": "base", "variableMap": "variable"})");
    ASSERT_TRUE(Run());
    ASSERT_TRUE(loader->IsDone()) << loader->GetFailure();
    // Layer id 1 has no row in the table, so it isn't selected and keeps both its cells.
    EXPECT_EQ(view->variable->CollisionMap->layers[0].data, (std::vector<int>{9, 9}));
    EXPECT_EQ(view->variable->CollisionMap->layers[1].data, (std::vector<int>{9, 4}))
        << "layer id 2 is selected";
    EXPECT_TRUE(view->baseOverlay.has_value());
}

// Covers a name absent from the registry, a document cut short, and two faults in routine keys. In
// each case the extra map is sound, so the failure has to name the faulty part.
TEST_F(FieldMapViewLoaderTest, APartThatCannotBeHadFailsTheLoadWithOneLineAndKeepsWhatArrived) {
    struct Case {
        const char* name;
        const char* entry;
        // The asset that the failure must name. For the number used twice it is the second
        // routine, as the first was stored without trouble.
        const char* asset;
        const char* cause;
    } cases[] = {
        {"missing asset", R"({"name": "m", "collisionMap": "nowhere", "extraMap": "extra"})", "nowhere",
         "missing"},
        {"bad document", R"({"name": "m", "collisionMap": "broken", "extraMap": "extra"})", "broken",
         "broken"},
        {"routine key without a number",
         R"({"name": "m", "extraMap": "extra", "routineParts": [{"key": "walk", "assetName": "walk"}]})",
         "walk", "routine number"},
        {"routine number twice",
         R"({"name": "m", "extraMap": "extra", "routineParts": [{"key": "a_3", "assetName": "walk"},
                                                                {"key": "b_3", "assetName": "walk2"}]})",
         "walk2", "routine number 3 is used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the same four parts, so the names of the previous round go first.
        names_.clear();
        Part("extra", Doc(Layer(1, "ground", 1, {1})));
        // Ends inside the layer list, so the asset is found and read but can't be parsed. This
        // differs from the first case, where no asset exists.
        Part("broken", "{\"layers\": [");
        Part("walk", R"({"steps": [{"kind": 2, "delay": 1.0}]})");
        Part("walk2", R"({"steps": [{"kind": 2, "delay": 2.0}]})");
        console().Clear();
        Start(c.entry);
        ASSERT_TRUE(Run());
        EXPECT_TRUE(loader->IsFailed());
        EXPECT_FALSE(view->isLoaded);
        EXPECT_EQ(console().Count(eng::LogType::Error, "FieldMapViewLoader"), 1u);
        EXPECT_NE(loader->GetFailure().find("group 'test'"), std::string::npos) << loader->GetFailure();
        EXPECT_NE(loader->GetFailure().find(std::string("part '") + c.asset + "'"), std::string::npos)
            << loader->GetFailure();
        EXPECT_NE(loader->GetFailure().find(c.cause), std::string::npos) << loader->GetFailure();
        // Wrapped in a string because comparing the two character pointers directly would compare
        // addresses, not text.
        if (std::string(c.name) == "routine number twice") {
            EXPECT_EQ(view->routinesByNumber.count(3), 1u) << "the routine stored before the failure stays";
        }
        // A further update must answer true straight away, so a caller that keeps polling after a
        // failure doesn't wait forever.
        EXPECT_TRUE(loader->Update()) << "a failed load answers at once";
        loader->Dispose();
    }
}

// The sample maps, through the same loader, once with jobs inline and once on worker threads.
class SampleMapLoadTest : public MasterDataTestBase, public ::testing::WithParamInterface<int> {
protected:
    // The parameter is needed while the base class is still being constructed. That works because
    // GetParam and Config are both static and touch no member of the unfinished object.
    SampleMapLoadTest() : MasterDataTestBase(Config(GetParam())) {}
    // Changes only the worker count of the default test configuration: 0 runs jobs inline, any
    // other value sets the number of threads.
    static eng::EngineConfig Config(int workers) {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.workerThreads = workers;
        return config;
    }
    // Loads with the collision switch on, so the tests can read collision cells. It returns a
    // value, which rules out the ASSERT macros here: a load that fails is reported, but the caller
    // still goes on with the view.
    std::shared_ptr<game::FieldMapView> Load(const std::string& group, const std::string& mapName) {
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetCollisionSwitch(1);
        loader = std::make_unique<FieldMapViewLoader>(game::MapCatalogLoader::StartLoad(group, "catalog"),
                                                      request);
        std::shared_ptr<game::FieldMapView> view = loader->Begin(mapName, false, 0, true);
        // The loader sees worker jobs end as it sees inline ones, so the load takes the same frames either
        // way.
        EXPECT_TRUE(host.RunUntil([this] { return loader->Update(); }, 300));
        // If the load hangs, the message names the first part still pending. The check for an
        // empty list is needed because front has no meaning on one.
        EXPECT_TRUE(loader->IsDone())
            << "state " << loader->GetState() << ": " << loader->GetFailure() << " "
            << (loader->PendingParts().empty() ? "" : loader->PendingParts().front());
        return view;
    }
    // Throws if the index is out of range or the layer is of another kind, which ends the test
    // with an error. The reference points into the view's data, so the view has to be kept while
    // it is used.
    static const MapCellLayer& Cells(const game::MapCollisionInfo& info, std::size_t i) {
        return dynamic_cast<const MapCellLayer&>(*info.Cells->at(i));
    }
    // A member rather than a local of Load, so the loader lives on while the test examines the
    // view.
    std::unique_ptr<FieldMapViewLoader> loader;
};

TEST_P(SampleMapLoadTest, EmberfordHasItsAreaLayersCollisionObjectsAndTheVillagersWalk) {
    const auto view = Load("emberford", "location.emberford");
    EXPECT_EQ(view->area, MapRect(1, 1, 22, 16));
    ASSERT_EQ(view->tileMap.TileMesh->layers.size(), 3u) << "two tile layers and the object layer";
    EXPECT_EQ(view->tileMap.TileMesh->layers[2].name, "points");
    EXPECT_EQ(view->tileMap.TileMesh->QuadCount(), 22u * 16u);
    EXPECT_NE(view->tileMap.TileMesh->GetEntry("entrance"), nullptr);
    const MapCellLayer& collision = Cells(view->collision, 0);
    // Collision cells count from the area's corner at (1, 1), so cell (0, 0) is map tile (1, 1)
    // and cell (21, 15), the last of 22 x 16, is map tile (22, 16).
    EXPECT_EQ(collision.At(0, 0), 0) << "tile (1, 1) is inside the town wall";
    EXPECT_EQ(collision.At(21, 15), 0);
    const auto& objects = dynamic_cast<const MapObjectLayer&>(*view->objects.Objects->at(0)).objects;
    // The checks below pick objects by position, in the order the message lists them. An object
    // inserted in the middle of the map would shift them all, while one added at the end changes
    // only the count. A wrong count stops the test before it indexes.
    ASSERT_EQ(objects.size(), 78u)
        << "the area, the villager with a walk, the elder, a second villager, the "
           "exit, the villager's wander area, the second villager's route, the "
           "entrance, the chest, the elder's house, the east lookout, the "
           "corner chest, the cellar door, its bar, the hedge gap, the town bell, the crate, the "
           "notice board, the well, the frog, the fountain, the rain barrel, the watch post, the shop "
           "keeper, the smith, the storage chest, the name book, the inn keeper, the herbalist's basket, the "
           "lantern stall and its lantern, the tourney's ring, the relic collector, the drill master, the "
           "waystone, the old weaver, the gale drummers' spot, the kiln's sprites, the scroll chest, the "
           "town crier, the bellows' keeper, the mender, the chronicler, the Thornback's bramble patch, "
           "the duelist, the surveyor, the glassblower, the wayfarer, the storyteller, the blade dancer, the "
           "archivist and "
           "the weapon rack, the herald, the tinsmith, his lamp's post, his sign, his rack and the lamp's "
           "glow, the troupe's wagon, the sparring master's post, the hall's keeper and her roll book, the "
           "almanac, the leaf heap, the orchard gate, the sundial and its gnomon, the apiary, the tanner, "
           "the cairn, the pawnbroker, the forge, the knife thrower, the lantern-maker, the carter and the "
           "toymaker's tin troop and tin knight, the shadow-puppeteer";
    // Positions 12 to 15 are the cellar door, its bar, the hedge gap and the town bell, counted
    // from the area object at 0.
    EXPECT_EQ(objects[12]->linkAction, "door");
    EXPECT_EQ(objects[12]->linkId, 24);
    EXPECT_EQ(objects[13]->eventIdB, 2101);
    EXPECT_EQ(objects[13]->openFlag, 10);
    EXPECT_EQ(objects[14]->linkAction, "fade");
    EXPECT_EQ(objects[15]->triggerKind, "mover");
    EXPECT_EQ(objects[15]->timeSeconds, 1.0f);
    EXPECT_EQ(objects[9]->type, 31);
    EXPECT_EQ(objects[9]->kindMasterId, 5);
    EXPECT_EQ(objects[10]->type, 45);
    EXPECT_EQ(objects[10]->nameValue, 1);
    EXPECT_EQ(objects[11]->triggerKind, "talk");
    EXPECT_EQ(objects[11]->scriptName, "emberford_chest");
    EXPECT_EQ(objects[1]->type, 6);
    EXPECT_TRUE(objects[1]->reuseView);
    EXPECT_EQ(objects[1]->movementKind, 2);
    EXPECT_EQ(objects[1]->moveAreaId, 6);
    EXPECT_EQ(objects[1]->moveInterval, 0.5f);
    EXPECT_EQ(objects[5]->type, 13);
    // The route's line keeps its vertices relative to the object, as the file has them.
    EXPECT_EQ(objects[6]->type, 14);
    EXPECT_EQ(objects[6]->polyline, (std::vector<eng::Vector2>{{0.0f, 0.0f}, {48.0f, 0.0f}}));
    EXPECT_TRUE(objects[6]->polygon.empty());
    // Checked before the lookup below, which would throw if routine 1 were absent.
    ASSERT_EQ(view->routinesByNumber.count(1), 1u);
    EXPECT_EQ(view->routinesByNumber.at(1)->steps.size(), 4u);
}

TEST_P(SampleMapLoadTest, MistwoodRoadSpansItsTileMapAndCarriesItsEncounterRecords) {
    const auto view = Load("mistwood_road", "location.mistwood_road");
    EXPECT_EQ(view->area, MapRect(0, 0, 40, 12)) << "no area object: the whole tile map";
    // This area starts at (0, 0), so cell and map tile coordinates are the same here.
    EXPECT_EQ(Cells(view->collision, 0).At(5, 0), 1);
    EXPECT_EQ(Cells(view->collision, 0).At(5, 5), 0);
    ASSERT_NE(view->record, nullptr);
    EXPECT_EQ(view->record->width, 40);
    // The clearing's record part is carried in the catalogue as Base64, not as a file of its own.
    ASSERT_EQ(view->recordsByKey.count("clearing"), 1u);
    EXPECT_EQ(view->recordsByKey.at("clearing")->width, 10);
    EXPECT_EQ(view->recordsByKey.at("clearing")->height, 4);
    EXPECT_EQ(dynamic_cast<const MapObjectLayer&>(*view->objects.Objects->at(0)).objects.size(), 69u)
        << "the two exits, the gate, the entrance, the coin pouch, the signpost, the locked gate and its "
           "box, the ledge, the mist, the hourglass stone, the players' wagon, the ferry landing, the "
           "milestone, the crow, the mount, the flight post, the ford, the travellers' cairn, the trial "
           "stone, the briar thicket, the fern bed, the thicket's watch entry, the map board, the tally "
           "stone, the Stone Beetle, the Dusk Moths, the fairy ring, the waystone, the fen's pool and "
           "reeds, the Tide Oracle, the marsh-lights, the lanternist, the puppet stage, the Mirror "
           "Juggler, the siege camp, the pathfinder's sighting post, the warband's fire, the timekeeper, "
           "her five lamps and her dial stone, the lamplighter and her lantern, the muster camp, the "
           "revel master, his mat, his three lanterns and his banner, the quarry's foreman, the "
           "cartwright, the falconer's perch, the kite flyers, Ferryman Abel's landing, the reed piper's "
           "nook, the beacon keeper, her wall beacon, the signal board, the wickerwright, Kat's flail, "
           "the Lure Wisp and the Turnglass Sprite";
}

// Checks that both layer property sets reach the view: the fog and effect settings of the layer,
// and the wave values with their variants.
TEST_P(SampleMapLoadTest, MistwoodRoadsLayersCarryItsLayerPropertySets) {
    const auto view = Load("mistwood_road", "location.mistwood_road");
    ASSERT_NE(view->layerSets.properties, nullptr);
    const game::MapLayerProperties& layer = *view->layerSets.properties;
    EXPECT_TRUE(layer.useFog);
    EXPECT_FLOAT_EQ(layer.effectStrength, 0.25f);
    EXPECT_TRUE(layer.HasEffect());
    EXPECT_EQ(layer.effectNames, std::vector<std::string>{"mist"});
    // Colour channels are expected as eighths-bit values scaled to the range 0 to 1, so 128
    // becomes about 0.502. The comparison allows for rounding in the division.
    EXPECT_FLOAT_EQ(layer.fogColour.a, 128.0f / 255.0f);
    ASSERT_NE(view->layerSets.effects, nullptr);
    const game::LayerEffectSet& effects = *view->layerSets.effects;
    EXPECT_FLOAT_EQ(effects.base.waveHeight, 0.08f);
    EXPECT_FLOAT_EQ(effects.variants[2].waveHeight, 0.2f) << "dusk";
    // Variant 3 has the same wave height as the base, while variant 2 above has one of its own.
    EXPECT_FLOAT_EQ(effects.variants[3].waveHeight, 0.08f);
    EXPECT_FLOAT_EQ(effects.base.foamColour.r, 192.0f / 255.0f);
}

TEST_P(SampleMapLoadTest, TheShrinesAltarIsAKeyedObjectSetAndItsNotesStayUnparsed) {
    const auto view = Load("lantern_shrine_1f", "location.lantern_shrine_1f");
    EXPECT_EQ(view->area, MapRect(2, 2, 12, 12));
    EXPECT_EQ(view->collision.Cells->size(), 2u);
    // The area begins at (2, 2), so the altar's tile (7, 3) is cell (7 - 2, 3 - 2) = (5, 1) of the
    // second collision layer.
    EXPECT_EQ(Cells(view->collision, 1).At(5, 1), 1) << "the altar at (7, 3) blocks";
    // The altar is looked up by its key, apart from the map's main object list. A missing key or a
    // layer of another kind throws here.
    const auto& altar = dynamic_cast<const MapObjectLayer&>(*view->objectsByKey.at("altar").Objects->at(0));
    EXPECT_EQ(altar.objects.at(0)->type, 19);
    EXPECT_TRUE(altar.objects.at(0)->highlight);
    ASSERT_NE(view->FindEntry("shrine_notes"), nullptr);
    EXPECT_TRUE(view->FindEntry("shrine_notes")->IsFromCache());
}

// Runs each sample map test twice, with no workers and with two, against the same expected values,
// so a result that depended on where jobs run would fail in one of them.
INSTANTIATE_TEST_SUITE_P(JobsInlineAndOnWorkers, SampleMapLoadTest, ::testing::Values(0, 2));

}  // namespace
