/*
 * Builds small charts from records made in memory and checks which destination rows are chosen,
 * how nodes are linked, how points are gathered by key and when the build throws. The fixture's
 * helpers append rows to its lists, and Tables() exposes those lists through callbacks that read
 * them when called. The flags in the system record decide which destinations are available and
 * which sites are known, so a test sets them before building.
 */
#include "game/state/chart/ChartBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/save/SystemRecord.h"
#include "support/EngineTest.h"

namespace {

using game::ChartBuilder;
using game::MasterRecord;

// A chart's tables made of records with the columns each role reads.
class ChartBuilderTest : public EngineTest {
protected:
    // Keeps the record alive in owned and puts its plain pointer in the table. Records live on the
    // heap, so these pointers survive growth of the vectors, and the returned pointer doubles as
    // the key of keysOf and pointsOf. The map goes from column number to value.
    const MasterRecord* Row(std::vector<const MasterRecord*>& table, std::map<int, std::int32_t> ints) {
        owned.push_back(master_test::MakeRecord<game::ItemRecord>(ints));
        table.push_back(owned.back().get());
        return owned.back().get();
    }
    // A shown node with its point-set keys and, per key, its point rows (site id, x, y).
    void Node(std::int32_t id, std::vector<std::int32_t> keys,
              std::map<std::int32_t, std::vector<std::array<std::int32_t, 3>>> points = {}) {
        const MasterRecord* row = Row(nodes, {{0, id}, {2, 1}});
        keysOf[row] = std::move(keys);
        for (const auto& [key, list] : points) {
            // Indexing creates the entry even when the list is empty. So {7, {}} means a key with
            // no points, while a key left out of the map has no entry and is reported as missing.
            auto& rows = pointsOf[{row, key}];
            for (const auto& point : list) {
                // A point {0, 10, 20} becomes columns 1, 3 and 4. It bypasses Row because point
                // rows are reached by node and key, not through one of the tables.
                owned.push_back(
                    master_test::MakeRecord<game::ItemRecord>({{1, point[0]}, {3, point[1]}, {4, point[2]}}));
                rows.push_back(owned.back().get());
            }
        }
    }
    void Link(std::int32_t group, std::int32_t node, std::int32_t pair) {
        Row(links, {{1, group}, {2, node}, {3, pair}});
    }
    // The flag is an index into the system record's flags, and the site is known while that flag
    // is on. The name lives in a separate record, so a site row can exist without one.
    void Site(std::int32_t id, std::int32_t flag, const std::string& name) {
        Row(sites, {{1, id}, {6, flag}});
        auto record = master_test::MakeRecord<game::AssetRecord>({{0, id}}, {{0, name}});
        names[id] = record.get();
        ownedNames.push_back(std::move(record));
    }

    // The callbacks capture the fixture, so rows added after this call are still seen by a later
    // build, and the fixture must outlive any use of the tables.
    ChartBuilder::Tables Tables() {
        ChartBuilder::Tables tables;
        tables.nodes = [this] { return nodes; };
        tables.links = [this] { return links; };
        tables.destinations = [this] { return destinations; };
        tables.sites = [this] { return sites; };
        tables.siteName = [this](std::int32_t id) -> const MasterRecord* {
            auto it = names.find(id);
            return it != names.end() ? it->second : nullptr;
        };
        tables.pointSetKeys = [this](const MasterRecord* row) { return keysOf[row]; };
        tables.pointRows = [this](const MasterRecord* row,
                                  std::int32_t key) -> std::optional<std::vector<const MasterRecord*>> {
            // Uses find, not indexing, to keep an absent entry apart from an empty one: the first
            // gives nullopt, which makes the build throw.
            auto it = pointsOf.find({row, key});
            if (it == pointsOf.end())
                return std::nullopt;
            return it->second;
        };
        tables.placeholderName = "???";
        return tables;
    }

    std::vector<std::unique_ptr<game::ItemRecord>> owned;
    std::vector<std::unique_ptr<game::AssetRecord>> ownedNames;
    std::vector<const MasterRecord*> nodes, links, destinations, sites;
    std::map<std::int32_t, const MasterRecord*> names;
    std::map<const MasterRecord*, std::vector<std::int32_t>> keysOf;
    std::map<std::pair<const MasterRecord*, std::int32_t>, std::vector<const MasterRecord*>> pointsOf;
    game::SystemRecord data;
};

TEST_F(ChartBuilderTest, TheLatestAvailableRowOfEachDestinationGroupIsChosen) {
    const MasterRecord* early = Row(destinations, {{0, 1}, {1, 10}, {2, 3}});
    const MasterRecord* late = Row(destinations, {{0, 2}, {1, 10}, {2, 4}});
    // Flag 0 stands for no condition: flags[0] stays false below, yet this row is chosen as soon
    // as the flag list is not empty.
    const MasterRecord* always = Row(destinations, {{0, 3}, {1, 20}, {2, 0}});
    Row(destinations, {{0, 4}, {1, 30}, {2, 5}});    // its flag is off
    Row(destinations, {{0, 5}, {1, 40}, {2, 900}});  // past the flag list
    EXPECT_TRUE(ChartBuilder::SelectDestinationVariants(Tables(), data).empty())
        << "an empty flag list chooses nothing";

    data.flags.assign(8, false);
    // Both rows of group 10 are now available and the later one wins. Switching flag 4 off again
    // leaves flag 3, so the choice falls back to the early row.
    data.flags[3] = data.flags[4] = true;
    const auto chosen = ChartBuilder::SelectDestinationVariants(Tables(), data);
    EXPECT_EQ(chosen, (std::map<std::int32_t, const MasterRecord*>{{10, late}, {20, always}}));
    data.flags[4] = false;
    EXPECT_EQ(ChartBuilder::SelectDestinationVariants(Tables(), data).at(10), early);
}

TEST_F(ChartBuilderTest, GroupsLinkTheirNodesToTheRepresentativeAndOnlyPairedNodesBothWays) {
    Node(1, {7}, {{7, {{0, 10, 20}}}});
    Node(2, {});
    Node(3, {});
    Node(4, {});  // no link row: kept, without group
    Link(5, 1, 0);
    // The nonzero pair value marks this node as paired. The representative, node 1, links to nodes
    // 2 and 3 alike, but node 2 alone gets a link back, and the head becomes paired through it.
    Link(5, 2, 1);
    Link(5, 3, 0);
    std::vector<game::CollectionEntry> entries(1);
    entries[0].key = 5;
    entries[0].flagSet = true;

    const game::ChartModel model = ChartBuilder::Build(Tables(), data, entries);
    ASSERT_EQ(model.nodes.size(), 4u);
    const game::ChartNode& head = *model.nodes[0];
    EXPECT_TRUE(head.representative);
    EXPECT_TRUE(head.paired);
    EXPECT_EQ(head.linkedNodes, (std::vector<game::ChartNode*>{model.nodes[1].get(), model.nodes[2].get()}));
    EXPECT_TRUE(model.nodes[1]->paired);
    EXPECT_EQ(model.nodes[1]->linkedNodes, std::vector<game::ChartNode*>{model.nodes[0].get()});
    EXPECT_FALSE(model.nodes[2]->paired);
    EXPECT_TRUE(model.nodes[2]->linkedNodes.empty());
    EXPECT_EQ(model.nodes[2]->groupKey, 5);
    EXPECT_EQ(model.nodes[3]->groupKey, 0);
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    ASSERT_EQ(model.groups.size(), 1u);
    // The pointer goes to the model's own copy of the entry, not to the vector passed in, so it is
    // valid no longer than the model's entries.
    EXPECT_EQ(head.collectionEntry, &model.entries[0]);
    // The entry with key 5 matches link group 5, and its flag is carried over to point key 7, the
    // key held by that group's representative.
    EXPECT_EQ(model.groupFlags, (std::vector<std::pair<std::int32_t, bool>>{{7, true}}));
    // The point row has site id 0, so it becomes a link point tied to its node instead of a site
    // point.
    ASSERT_EQ(model.pointGroups.at(7).linkPoints.size(), 1u);
    EXPECT_FLOAT_EQ(model.pointGroups.at(7).linkPoints[0].x, 10.0f);
    EXPECT_EQ(model.pointGroups.at(7).linkPoints[0].node, &head);
}

TEST_F(ChartBuilderTest, SitesAreNamedOnceKnownSharedWithinAKeyAndGroupsComeInKeyOrder) {
    Site(30, 2, "Harbour");
    Site(31, 3, "Ruins");
    data.flags.assign(4, false);
    // Flag 2 is on and flag 3 off, so Harbour is known while Ruins shows the placeholder name.
    data.flags[2] = true;
    Node(1, {9}, {{9, {{30, 1, 1}, {31, 2, 2}}}});
    Node(2, {4}, {{4, {{30, 5, 5}, {0, 6, 6}}}});
    // Shares key 9 and site 30 with node 1 but gives another place, (8, 8). The point stays at (1,
    // 1) and gains a second node.
    Node(3, {9}, {{9, {{30, 8, 8}}}});
    Link(1, 1, 0);
    Link(2, 2, 0);
    Link(3, 3, 0);

    const game::ChartModel model = ChartBuilder::Build(Tables(), data, {});
    std::vector<std::int32_t> keys;
    for (const auto& [key, group] : model.pointGroups)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{4, 9}));
    const game::ChartPointGroup& nine = model.pointGroups.at(9);
    ASSERT_EQ(nine.sitePoints.size(), 2u);
    EXPECT_EQ(nine.sitePoints[0].name, "Harbour");
    EXPECT_TRUE(nine.sitePoints[0].known);
    EXPECT_FLOAT_EQ(nine.sitePoints[0].x, 1.0f) << "the first row's place";
    EXPECT_EQ(nine.sitePoints[0].nodes.size(), 2u) << "one site point lists every node of the key";
    EXPECT_EQ(nine.sitePoints[1].name, "???");
    EXPECT_FALSE(nine.sitePoints[1].known);
    // There are three link groups but just two point keys, 4 and 9, and the flags are listed once
    // per key.
    EXPECT_EQ(model.groupFlags.size(), 2u);
}

TEST_F(ChartBuilderTest, MissingPointRowsOrAKnownSiteWithoutANameStopTheBuild) {
    // Key 9 is named without any point rows, so the lookup gives nullopt, not an empty list.
    Node(1, {9});
    Link(1, 1, 0);
    EXPECT_THROW(ChartBuilder::Build(Tables(), data, {}), eng::InvalidOperationException);

    nodes.clear();
    // Added through Row instead of Site so that no name record exists. Flag 1 is on, which makes
    // the site known and its name required.
    Row(sites, {{1, 50}, {6, 1}});
    data.flags.assign(2, true);
    Node(2, {9}, {{9, {{50, 0, 0}}}});
    links.clear();
    Link(1, 2, 0);
    EXPECT_THROW(ChartBuilder::Build(Tables(), data, {}), eng::InvalidOperationException);
}

TEST_F(ChartBuilderTest, TheSharedChartIsEmptyWhileNoTablesAreBound) {
    ChartBuilder::BuildShared();
    EXPECT_TRUE(ChartBuilder::Shared().nodes.empty());
    EXPECT_TRUE(ChartBuilder::Shared().selectedVariants.empty());
    ChartBuilder::GameTables() = Tables();
    // These rows are added after the tables were bound and still reach the build. The empty list
    // for key 7 keeps the lookup from counting as missing.
    Node(1, {7}, {{7, {}}});
    Link(3, 1, 0);
    ChartBuilder::BuildShared();
    EXPECT_EQ(ChartBuilder::Shared().nodes.size(), 1u);
    // The shared chart outlives a single test, so it is emptied here to keep its nodes from
    // carrying over.
    ChartBuilder::Shared().Release();
    EXPECT_TRUE(ChartBuilder::Shared().nodes.empty());
}

}  // namespace
