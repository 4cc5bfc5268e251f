/*
 * Writes six small master tables, builds the shared chart from them and follows the result into
 * the asset cache. Node, point and site rows give the chart its content, while one array of system
 * flags decides both which sites are known and which variant a group gets. The tables must be
 * loaded and the flags set before BuildShared runs, since the chart and the cache's choice are
 * read right after it. The system record, the chart and the cache are shared objects, so the steps
 * depend on their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"

namespace {

using game::ChartBuilder;

class ChartMasterTablesTest : public CopiedDataTest {
protected:
    // Gives 34 values: the id, the site id, then zeros up to column 33 except in column 6, which
    // holds the flag index. SiteRow(1, 70, 3) starts 1,70,0,0,0,0,3,0.
    static std::string SiteRow(int id, int siteId, int flag) {
        std::string row = std::to_string(id) + "," + std::to_string(siteId);
        for (int column = 2; column <= 33; ++column)
            row += column == 6 ? "," + std::to_string(flag) : ",0";
        return row;
    }
    static std::string SiteHeader() {
        std::string header = "id";
        // Numbers below 10 get a leading zero, so the names run int01 to int09 and then int10 to
        // int33. With id that is 34 names, matching the 34 values of SiteRow.
        for (int column = 1; column <= 33; ++column)
            header += (column < 10 ? ",int0" : ",int") + std::to_string(column);
        return header;
    }
};

TEST_F(ChartMasterTablesTest, TheSharedChartIsBuiltFromTheMasterTablesAndItsChoiceReachesTheCache) {
    // Nodes 1 and 2 (node 3 is not shown) in one group, node 1 with point-set key 5.
    WriteTable("table85", "id,int01,text0,int02,int03\n1,0,chart_a,1,5\n2,0,chart_b,1,0\n3,0,,0,5\n");
    WriteTable("table84", "id,int01,int02,int03\n1,40,1,0\n2,40,2,1\n");
    WriteTable("table18", "id,int01,int02,int03,text0,text1\n1,5,0,9,g,pic\n2,5,3,9,g,pic\n3,6,4,9,g,pic\n");
    // Site 70 depends on flag 3 and site 71 on flag 4, so one array of flags yields one known and
    // one unknown site.
    WriteTable("table44", SiteHeader() + "\n" + SiteRow(1, 70, 3) + "\n" + SiteRow(2, 71, 4) + "\n");
    WriteTable("table49", "id,textKey\n70,Harbour\n");
    // Node 1's points: a link point and the two sites.
    WriteTable("table66", "id,int01,int02,int03,int04\n1,0,1,10,20\n2,70,1,30,40\n3,71,1,50,60\n");
    ASSERT_TRUE(LoadAll());
    game::SystemRecord& record = game::SystemDataStore::Instance().Record();
    // Five entries make index 4 valid and false: flag 4 is off, not out of range.
    record.flags.assign(5, false);
    record.flags[3] = true;

    // The table source has to be in place before BuildShared, which takes no tables as an
    // argument.
    ChartBuilder::GameTables() = ChartBuilder::MasterTables();
    ChartBuilder::BuildShared();
    const game::ChartModel& chart = ChartBuilder::Shared();
    ASSERT_EQ(chart.nodes.size(), 2u);
    EXPECT_TRUE(chart.nodes[0]->representative);
    EXPECT_EQ(chart.nodes[1]->groupKey, 40);
    EXPECT_TRUE(chart.nodes[1]->paired);
    ASSERT_EQ(chart.pointGroups.count(5), 1u);
    const game::ChartPointGroup& points = chart.pointGroups.at(5);
    ASSERT_EQ(points.linkPoints.size(), 1u);
    EXPECT_EQ(points.linkPoints[0].x, 10.0f);
    ASSERT_EQ(points.sitePoints.size(), 2u);
    EXPECT_EQ(points.sitePoints[0].name, "Harbour") << "a known site is named from table 49";
    EXPECT_TRUE(points.sitePoints[0].known);
    EXPECT_FALSE(points.sitePoints[1].known);
    EXPECT_EQ(points.sitePoints[1].name, ChartBuilder::kUnknownSiteKey) << "no message tables: the key";

    // Group 5: row 2's flag 3 is set, so the later row wins; group 6's flag 4 is not set.
    const auto& chosen = game::ChartAssetCache::Instance().selectedVariants;
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.at(5)->GetInt(0), 2);
    EXPECT_EQ(game::ChartAssetCache::NodeAssetName(*chart.nodes[0]), "chart_a");

    game::ChartAssetCache::Instance().StartFixedLoads();
    EXPECT_TRUE(game::ChartAssetCache::Instance().AreFixedLoadsDone())
        << "a group the registry lacks holds nothing to wait for";
    // A request alone does not make the asset count as loaded.
    game::ChartAssetCache::Instance().RequestNodeAssets(*chart.nodes[0]);
    EXPECT_FALSE(game::ChartAssetCache::Instance().IsNodeAssetLoaded(*chart.nodes[0]));
    game::ChartAssetCache::Instance().Release();
    EXPECT_TRUE(game::ChartAssetCache::Instance().selectedVariants.empty());
}

}  // namespace
