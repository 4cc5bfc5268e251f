/*
 * Builds small in-memory catalogue tables and checks what an OverrideFlags entry derives from
 * them, then how a MarkerCatalogue merges the markers of several entries. Each test stores rows
 * through the fixture's helpers and constructs entries from Entry() and Tables(); results are read
 * straight after construction, so the rows an entry needs must be stored first. The fixture owns
 * the records, and the lookup functions and the expectations share plain pointers to them. Area
 * records are placed differently: they go into the MenuAssetTable singleton, not into the
 * fixture's own maps.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/Table67Record.h"
#include "game/data/master/TableRecords.h"
#include "game/field/setup/MarkerLayer.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/state/save/CollectionEntry.h"
#include "support/EngineTest.h"

namespace {

using game::MasterRecord;
using game::setup::OverrideFlags;
using master_test::MakeRecord;

// Catalogue tables made of records holding the columns each role reads.
class CatalogueEntryTest : public EngineTest {
protected:
    // Takes ownership and returns a plain pointer that stays valid for the fixture's life: growth
    // of the vector moves the unique_ptrs, not the records they point to.
    template <class C>
    const MasterRecord* Keep(std::unique_ptr<C> record) {
        owned.push_back(std::move(record));
        return owned.back().get();
    }
    // Each pair is a column and its value. A graphicOverride of 0 leaves the graphic to the linked
    // enemy, and column 5 is fixed at 9 so that a test can read it back as optionValue.
    const MasterRecord* Entry(std::int32_t id, std::int32_t enemy, std::int32_t locationKey,
                              std::int32_t graphicOverride = 0, std::int32_t special = 0) {
        return Keep(MakeRecord<game::EnemyListEntryRecord>(
            {{0, id}, {1, enemy}, {2, locationKey}, {4, graphicOverride}, {5, 9}, {6, special}}));
    }
    // The first list holds integer columns and the second string columns, each with its own
    // numbering, which is why column 0 appears in both.
    void Enemy(std::int32_t id, std::int32_t graphic, const std::string& nameKey) {
        linked[id] = Keep(MakeRecord<game::EnemyRecord>({{0, id}, {61, graphic}}, {{0, nameKey}}));
    }
    void Graphic(std::int32_t id, const std::string& group) {
        graphics[id] = Keep(MakeRecord<game::BattleGraphicRecord>({{0, id}}, {{0, group}, {1, "view"}}));
    }
    // A location record: the entry key, its points (count from the first id) and its area key.
    void Location(std::int32_t id, std::int32_t key, std::int32_t first, std::int32_t count,
                  std::int32_t area) {
        // The columns do not follow the parameter order: count goes into column 2 and first into
        // column 3.
        locations.push_back(
            Keep(MakeRecord<game::Table67Record>({{0, id}, {1, key}, {2, count}, {3, first}, {4, area}})));
    }
    // Column 1 has two uses in these tests: it names the place record of a point, and it is the
    // group id by which markers are joined. A 0 there means no place and no group.
    void Point(std::int32_t id, std::int32_t place, std::int32_t x, std::int32_t y) {
        points[id] = Keep(MakeRecord<game::Table66Record>({{0, id}, {1, place}, {3, x}, {4, y}}));
    }
    void Place(std::int32_t id, const std::string& key) {
        places[id] = Keep(MakeRecord<game::MapRecord>({{0, id}}, {{0, key}}));
    }
    // An area record of the menu asset table (its key, the map record it names) and that map's place.
    void Area(std::int32_t id, std::int32_t key, std::int32_t mapRecord, std::int32_t place) {
        // CatalogueTables has no lookup for area records, so they reach an entry through the
        // singleton.
        game::MenuAssetTable::Instance().areaRecords[id] =
            Keep(MakeRecord<game::Table18Record>({{0, id}, {1, key}, {3, mapRecord}}));
        // Column 11 leads on to a Place row. With Area(10, 2, 40, 2), area key 2 leads to map
        // record 40, then to place 2 and its name key.
        maps[mapRecord] = Keep(MakeRecord<game::LocationRecord>({{0, mapRecord}, {11, place}}));
    }

    // The functions refer to the fixture's containers instead of copying them now, so they also
    // see rows added after this call, and they must not be used once the fixture is gone.
    game::setup::CatalogueTables Tables() {
        game::setup::CatalogueTables tables;
        // The inner function refers to the fixture's map itself, not to the parameter, so it stays
        // valid after byId returns. It uses find because operator[] would insert a null row for an
        // unknown id.
        const auto byId = [](std::map<std::int32_t, const MasterRecord*>& table) {
            return [&table](std::int32_t id) -> const MasterRecord* {
                const auto it = table.find(id);
                return it == table.end() ? nullptr : it->second;
            };
        };
        tables.linked = byId(linked);
        tables.graphic = byId(graphics);
        tables.locations = [this] { return locations; };
        tables.point = byId(points);
        tables.map = byId(maps);
        tables.place = byId(places);
        // The prefix lets an expectation tell a looked-up text from a bare key.
        tables.message = [](const std::string& key) { return "text of " + key; };
        return tables;
    }

    std::vector<std::unique_ptr<MasterRecord>> owned;
    std::map<std::int32_t, const MasterRecord*> linked, graphics, points, maps, places;
    // A list and not a map, because its order matters: it sets the order of an entry's areas and
    // decides which of two locations with the same area wins.
    std::vector<const MasterRecord*> locations;
};

TEST_F(CatalogueEntryTest, ConstructionTakesTheLinkedGraphicAndFlagsAndTheProgressGivesFlagAAndB) {
    Enemy(1, 11, "enemy.rat");
    Graphic(11, "own");
    Graphic(12, "override");
    // Both entries link enemy 1, whose graphic is 11. The first has no override and takes 11,
    // while the second carries override 12 and takes that.
    OverrideFlags own(Entry(1, 1, 0), Tables());
    OverrideFlags overridden(Entry(2, 1, 0, 12, 1), Tables());

    EXPECT_EQ(own.linkedRecord, linked[1]);
    EXPECT_EQ(own.graphicRecord, graphics[11]);
    EXPECT_EQ(overridden.graphicRecord, graphics[12]);
    EXPECT_EQ(own.nameKey, "enemy.rat");
    EXPECT_EQ(own.optionValue, 9);
    EXPECT_FALSE(own.special);
    EXPECT_TRUE(overridden.special);

    // Without a progress record both flags read false; with one they are its two flags.
    EXPECT_FALSE(own.GetFlagA());
    EXPECT_FALSE(own.GetFlagB());
    auto progress = std::make_shared<game::CollectionEntry>();
    progress->obtained = true;
    // The progress record is attached after construction, so the flags must be read from it at
    // call time. Only obtained is set, which shows that flag A follows it and flag B does not.
    own.progress = progress;
    EXPECT_TRUE(own.GetFlagA());
    EXPECT_FALSE(own.GetFlagB());
}

TEST_F(CatalogueEntryTest, LocationsOfOneAreaKeyKeepTheKeyOnceAndTheLaterPointsWin) {
    Enemy(1, 0, "enemy.rat");
    Point(101, 0, 32, 48);
    Point(102, 0, 64, 80);
    Point(103, 0, 96, 112);
    Point(201, 0, 16, 16);
    Location(1, 5, 101, 1, 2);
    Location(2, 6, 201, 1, 3);  // another entry's
    Location(3, 5, 102, 2, 2);  // the same area again: replaces the first
    Location(4, 5, 201, 1, 3);
    // Key 5 selects locations 1, 3 and 4. Locations 1 and 3 share area 2, so the area keeps its
    // first place in the order but takes points 102 and 103 from location 3.
    OverrideFlags entry(Entry(1, 1, 5), Tables());

    EXPECT_EQ(entry.areaKeys, (std::vector<std::int32_t>{2, 3}));
    ASSERT_NE(entry.GetPoints(2), nullptr);
    EXPECT_EQ(*entry.GetPoints(2), (std::vector<const MasterRecord*>{points[102], points[103]}));
    ASSERT_NE(entry.GetPositions(2), nullptr);
    EXPECT_EQ(entry.GetPositions(2)->at(1), (eng::Vector2{96.0f, 112.0f}));
    // The two subscripts differ in meaning: the left one is area key 2, the right one is the list
    // index of the third location added, the one that won.
    EXPECT_EQ(entry.areaRecords[2], locations[2]);
    EXPECT_EQ(entry.GetFirstPositions(), entry.GetPositions(2));
    // GetPositionsAt takes an index into areaKeys, not an area key: index 1 is area 3 and index 2
    // is past the end. GetPoints takes the key, so 7 misses because no location has that area.
    EXPECT_EQ(entry.GetPositionsAt(1), entry.GetPositions(3));
    EXPECT_EQ(entry.GetPositionsAt(2), nullptr);
    EXPECT_EQ(entry.GetPoints(7), nullptr);

    entry.Clear();
    EXPECT_EQ(entry.GetPoints(2), nullptr);
    EXPECT_EQ(entry.record, nullptr);
}

TEST_F(CatalogueEntryTest, ShownAreasAndPlaceNamesComeFromTheAreaRecordsAndThePoints) {
    Enemy(1, 0, "enemy.rat");
    Place(1, "map.town");
    Place(2, "map.road");
    Place(7, "map.cave");
    Area(10, 2, 40, 2);
    Area(11, 3, 41, 1);
    Point(101, 7, 0, 0);  // names its place
    Point(102, 7, 0, 0);  // the same place again: listed once
    Point(103, 0, 0, 0);  // no place: every location's place, once
    Point(104, 0, 0, 0);
    Location(1, 5, 101, 2, 3);
    Location(2, 5, 103, 2, 2);
    Location(3, 5, 101, 1, 9);  // an area without an area record
    OverrideFlags entry(Entry(1, 1, 5), Tables());

    // Area 9 drops out because no area record has that key; the other two keep the order of the
    // locations.
    EXPECT_EQ(entry.shownAreas, (std::vector<std::int32_t>{3, 2}));
    // Areas in the order the locations found them (3, 2, 9), not in key order: area 3's points name the
    // cave, once; then area 2's first point has no place, so every location names its area's place (the
    // town, the road, nothing for area 9).
    EXPECT_EQ(entry.placeNames,
              (std::vector<std::string>{"text of map.cave", "text of map.town", "text of map.road"}));

    // An entry in no area the table names shows the table's first area.
    Location(4, 6, 104, 1, 9);
    // The entry's only location is in area 9, which has no area record, so the result is key 2
    // from area record 10 and not 9.
    OverrideFlags elsewhere(Entry(2, 1, 6), Tables());
    EXPECT_EQ(elsewhere.shownAreas, (std::vector<std::int32_t>{2}));
}

TEST_F(CatalogueEntryTest, MarkersJoinGroupsByTheirPointsGroupIdAndTheCatalogueDisposesOfThem) {
    Enemy(1, 0, "enemy.rat");
    Point(101, 4, 32, 48);
    Point(102, 0, 64, 80);
    Point(103, 4, 16, 16);
    Location(1, 5, 101, 2, 2);
    Location(2, 6, 103, 1, 2);
    game::MarkerCatalogue catalogue;
    // Markers refer to entries by plain pointer. Holding each entry in a unique_ptr keeps its
    // address fixed while the vector grows.
    catalogue.entries.push_back(std::make_unique<OverrideFlags>(Entry(1, 1, 5), Tables()));
    catalogue.entries.push_back(std::make_unique<OverrideFlags>(Entry(2, 1, 6), Tables()));
    // Point 101 has group 4 and opens a group marker, while point 102 has group 0 and gets a
    // marker of its own.
    catalogue.AddMarkers(*catalogue.entries[0], 2, "Clearing", true);
    // Point 103 is in group 4 as well, so this entry joins the existing marker. The marker keeps
    // the name and the position (32, 48) it got from the first entry.
    catalogue.AddMarkers(*catalogue.entries[1], 2, "ignored", false);

    const game::MarkerLayer& layer = catalogue.LayerOf(2);
    ASSERT_EQ(layer.groupMarkers.size(), 1u);
    EXPECT_EQ(layer.groupMarkers[0]->entries,
              (std::vector<OverrideFlags*>{catalogue.entries[0].get(), catalogue.entries[1].get()}));
    EXPECT_EQ(layer.groupMarkers[0]->name, "Clearing");
    EXPECT_EQ(layer.groupMarkers[0]->GetPosition(), (eng::Vector2{32.0f, 48.0f}));
    ASSERT_EQ(layer.entryMarkers.size(), 1u);
    EXPECT_EQ(layer.entryMarkers[0]->GetEntry(), catalogue.entries[0].get());
    EXPECT_EQ(layer.all.size(), 2u);
    EXPECT_EQ(layer.FindGroup(4), layer.groupMarkers[0]);
    EXPECT_EQ(layer.FindGroup(5), nullptr);

    // Both containers end up empty, so the layer reference and the entry pointers used above must
    // not be read after this call.
    catalogue.Dispose();
    EXPECT_TRUE(catalogue.entries.empty());
    EXPECT_TRUE(catalogue.layers.empty());
}

}  // namespace
