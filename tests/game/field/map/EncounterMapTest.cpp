/*
 * Checks which encounter a field position gives and how the table behind that answer is built. The
 * first tests fill a 3 x 2 grid by hand and ask an encounter map for entries by position, by
 * variant and with a fixed encounter set. The last test runs the builder that joins cell values,
 * palettes and master data into one group per cell. Missing data is expected to come out as a null
 * group or an empty entry, not as an error.
 */
#include "game/field/map/EncounterMap.h"

#include <gtest/gtest.h>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/MapPartRecord.h"

namespace {

using game::EncounterGrid;
using game::EncounterGroup;
using game::EncounterMap;

std::shared_ptr<EncounterGroup> GroupOf(std::int32_t id) {
    auto group = std::make_shared<EncounterGroup>();
    group->id = id;
    return group;
}

// A grid of 3 x 2 cells with zone values 1 to 6 and groups 11 to 16, and a variant "night" with groups only.
std::shared_ptr<EncounterGrid> SmallGrid() {
    // Values and groups are both stored row by row, so cell index i holds zone i + 1 and group i +
    // 11. A wrong index therefore shows up in both numbers. The six variant entries share one
    // group object, and the final call with null selects the defaults.
    auto grid = std::make_shared<EncounterGrid>();
    grid->SetSize(3, 2);
    grid->SetCellValues(
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    auto groups = std::make_shared<EncounterGrid::Groups>();
    for (std::int32_t id = 11; id <= 16; ++id)
        groups->push_back(GroupOf(id));
    grid->SetDefaults(groups, std::make_shared<EncounterGrid::AreaSets>(1));
    grid->AddVariantGroups("night", std::make_shared<EncounterGrid::Groups>(6, GroupOf(99)));
    grid->SelectVariant(nullptr);
    return grid;
}

TEST(EncounterMapTest, OnlyTheRowMajorIndexIsTested) {
    EncounterMap map(eng::Vector2Int(4, 12));
    // The first and last rows share kind 1, which is the zone value of the cell at the origin.
    // Zone 3 is left without a row on purpose.
    map.LoadAreaTable({{1, 5, 3}, {2, 7, 4}, {1, 9, 9}});
    map.SetGrid(SmallGrid());
    struct Case {
        eng::Vector2 position;
        std::int32_t group;
        std::int32_t zone;
    };
    // The index is y * 3 + x, and the result is tested, not the column. Position (2.9, 1) counts
    // as column 2 and gives 5, group 16. Position (-1, 1) gives 2, which is the last cell of the
    // row above, group 13. Positions (3, 1) and (0, 2) give 6 and (-1, 0) gives -1, all outside
    // the six cells; they still return an entry, but its group is null, written as 0 here.
    for (const Case& c : {Case{{0.0f, 0.0f}, 11, 1}, Case{{2.9f, 1.0f}, 16, 6}, Case{{-1.0f, 1.0f}, 13, 3},
                          Case{{3.0f, 1.0f}, 0, 0}, Case{{-1.0f, 0.0f}, 0, 0}, Case{{0.0f, 2.0f}, 0, 0}}) {
        const auto entry = map.GetEncounterAt(c.position);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->group != nullptr ? entry->group->id : 0, c.group)
            << c.position.x << ", " << c.position.y;
        EXPECT_EQ(map.GetCellValue(c.position), c.zone);
    }
    const auto first = map.GetEncounterAt({0.0f, 0.0f});
    ASSERT_TRUE(first->area.has_value());
    EXPECT_EQ(first->area->stepWeight, 9) << "a later row of a kind replaces the earlier";
    EXPECT_FALSE(map.GetEncounterAt({2.0f, 0.0f})->area.has_value()) << "zone 3 has no area row";
}

TEST(EncounterMapTest, VariantsAndTheBackgroundOverride) {
    const std::shared_ptr<EncounterGrid> grid = SmallGrid();
    const auto defaults = grid->currentAreas;
    // The value is set before a variant is selected, so that the 0 expected below proves that the
    // selection resets it.
    grid->SetBackgroundOverride(42);
    const std::string never = "never";
    grid->SelectVariant(&never);
    // Shared pointers are compared, so the current table must be the very same object as the
    // default one, not an equal copy.
    EXPECT_EQ(grid->currentGroups, grid->defaultGroups) << "a variant never stored keeps the defaults";
    EXPECT_EQ(grid->backgroundOverride, 0);
    const std::string night = "night";
    grid->SelectVariant(&night);
    EXPECT_EQ((*grid->currentGroups)[0]->id, 99);
    EXPECT_EQ(grid->currentAreas, defaults) << "groups without area sets keep the default areas";
}

TEST(EncounterMapTest, AFixedEncounterAnswersTheSameEntryEverywhere) {
    EncounterMap map(eng::Vector2Int(0, 0));
    EXPECT_FALSE(map.GetEncounterAt({0.0f, 0.0f}).has_value()) << "no fixed group and no grid";
    // The grid alone would give group 11 at the origin and the override 5. The fixed entry has to
    // win over both, and the second position lies far outside the grid to show that the position
    // plays no part.
    map.SetGrid(SmallGrid());
    map.grid->SetBackgroundOverride(5);
    map.SetFixedEncounter(GroupOf(2), {0, 7, 0});
    for (const eng::Vector2& at : {eng::Vector2{0.0f, 0.0f}, eng::Vector2{-50.0f, 900.0f}}) {
        const auto entry = map.GetEncounterAt(at);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->group->id, 2);
        EXPECT_EQ(entry->area->stepWeight, 7);
        EXPECT_EQ(entry->backgroundOverride, 0);
    }
}

// The sample's encounter groups: 1 of Mistwood Road, 2 of the shrine.
class EncounterTableTest : public MasterDataTestBase {
protected:
    EncounterTableTest() : MasterDataTestBase(SampleConfig()) { EXPECT_TRUE(LoadAll()); }
    // Static because it is called for the base class's constructor argument, before this object's
    // own part exists.
    static eng::EngineConfig SampleConfig() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = testing_support::SampleDataRoot();
        return config;
    }
};

TEST_F(EncounterTableTest, EachCellTakesTheGroupOfItsPaletteForItsZoneValue) {
    game::FieldMapSeams::Current().encounterPalettes = [] {
        // Palette 2 has a second row: the first in table order is its palette.
        return game::FieldMapSeams::PaletteTable{
            {1, {{1, 1}, {2, 77}}}, {2, {{1, 2}, {1, 1}}}, {2, {{1, 2}}}};
    };
    EncounterGrid grid;
    grid.SetSize(2, 2);
    // Cell by cell, the record's palettes 1, 1, 2, 5 meet the zone values 1, 2, 1, 3. Palette 1
    // gives group 1 for zone 1 and group 77 for zone 2. Palette 2 names zone 1 twice, and its last
    // pair gives group 1; its second row would have given group 2.
    grid.SetCellValues(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2, 1, 3}));
    game::MapPartRecord record{2, 2, {1, 1, 2, 5}, {1, 2, 5}};
    std::shared_ptr<EncounterGrid::Groups> groups;
    std::shared_ptr<EncounterGrid::AreaSets> areas;
    game::FieldMapBuilder::BuildCellEncounterTable(grid, &record, data, [&](auto g, auto a) {
        groups = std::move(g);
        areas = std::move(a);
    });
    ASSERT_EQ(groups->size(), 4u);
    ASSERT_NE((*groups)[0], nullptr);
    EXPECT_EQ((*groups)[0]->id, 1);
    EXPECT_EQ((*groups)[0]->slots[3].formation, 4);
    EXPECT_EQ((*groups)[1], nullptr) << "group 77 has no row";
    ASSERT_NE((*groups)[2], nullptr);
    EXPECT_EQ((*groups)[2]->id, 1)
        << "a later pair of a zone value replaces the earlier, and palette 2's first row is taken";
    EXPECT_EQ((*groups)[3], nullptr) << "palette 5 has no row";
    ASSERT_EQ(areas->size(), 3u);
    EXPECT_EQ((*areas)[2].groups, nullptr) << "an empty entry at the missing palette's position";
    EXPECT_EQ(grid.layerColumns, 2);
    // A null record must return without calling back, which is why the callback itself fails the
    // test.
    game::FieldMapBuilder::BuildCellEncounterTable(grid, nullptr, data, [&](auto, auto) { FAIL(); });

    // The table reads its groups from the master data it is handed, never from the engine's instance: the
    // map's encounter job builds it on a worker thread, where resolving an engine reference races with the
    // main thread growing the engine's object table. Without master data every cell's group is null.
    game::FieldMapBuilder::BuildCellEncounterTable(grid, &record, nullptr, [&](auto g, auto a) {
        // The callback has to run again for the checks below to pass, since the first group from
        // the earlier build was not null.
        groups = std::move(g);
        areas = std::move(a);
    });
    ASSERT_EQ(groups->size(), 4u);
    for (const auto& group : *groups)
        EXPECT_EQ(group, nullptr) << "the loaded instance is not asked";
    ASSERT_EQ(areas->size(), 3u);
    ASSERT_NE((*areas)[0].groups, nullptr);
    // The lookup throws when there is no entry 1, so the entry must exist even though its group is
    // null.
    EXPECT_EQ((*areas)[0].groups->at(1), nullptr);
}

}  // namespace
