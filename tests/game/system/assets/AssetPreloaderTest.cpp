/*
 * Tests the preloader, which turns asset sets, the asset path table and the registry into a list
 * of group and name pairs and then loads them a limited number at a time. BuildList has to come
 * first; Step then starts as many loads as the limit allows, and frames must pass between steps
 * for loads to finish and make room. Step answers whether everything has been started, IsComplete
 * whether everything has arrived. The fixtures write their own tables and sprites into a copy of
 * the data, so the expected groups and counts can be worked out by hand. Path table, registry and
 * hooks are shared state, set up anew for each test.
 */
#include "game/system/assets/AssetPreloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SystemInfo.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::AssetPreloader;
using Groups = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Key tables: groups 1 and 2, members 1 and 2. The asset path table names (1, 1) "hero_a", (1, 2) "hero_b",
// (2, 1) "hero_a" again and leaves (2, 2) without a name. The registry holds sprites for hero_a's "body" and
// "face", hero_b's "body" and the common group's "icon".
class AssetPreloaderTest : public CopiedDataTest {
protected:
    // The order matters: tables and sprites are written before LoadAll reads the data, and the
    // path table is built from what LoadAll produced.
    void SetUp() override {
        // The limit on loads in flight is sixteen for each processor, so fixing the count at 8
        // gives 8 * 16 = 128 whatever machine runs the test.
        eng::SystemInfo::SetProcessorCount(8);
        WriteTable("table48", "id,int01,int02,int03,int04\n1,0,0,0,0\n2,0,0,0,0\n");
        WriteTable("table70", "id,int01,int02,int03\n1,0,0,0\n2,0,0,0\n");
        // Rows read as id, group, member, variant and name. Row 3 repeats hero_a and row 4 has an
        // empty name, which are the two cases the list must leave out. Extra rows are appended, so
        // a derived fixture has to fill them in before this runs.
        WriteTable("asset_path",
                   "id,int01,int02,int03,text0,int04,int05\n"
                   "1,1,1,1,hero_a,0,0\n2,1,2,1,hero_b,0,0\n3,2,1,1,hero_a,0,0\n4,2,2,1,,0,0\n" +
                       extraAssetPaths);
        for (const char* sprite : {"hero_a_body", "hero_a_face", "hero_b_body", "icon"})
            master_test::WriteFile(copy.root() / "preload" / (std::string(sprite) + ".sprite.json"),
                                   R"({"x":0,"y":0,"width":8,"height":8})");
        ASSERT_TRUE(LoadAll());
        game::AssetPathTable::Build(*data);
        InstallRegistry(R"(
            {"key": "hero_a", "value": {"entries": [{"key": "body", "value": "preload/hero_a_body"},
                                                    {"key": "face", "value": "preload/hero_a_face"}]}},
            {"key": "hero_b", "value": {"entries": [{"key": "body", "value": "preload/hero_b_body"}]}},
            {"key": "preload_common", "value": {"entries": [{"key": "icon", "value": "preload/icon"}]}})");
        context = std::make_shared<game::RunContext>();
        game::SharedContext::Instance().SetCurrent(context);
        // The hook hands out a raw pointer into the context. The lambda holds a share of that
        // context, so the pointer stays valid even if the fixture lets go of its own.
        AssetPreloader::AssetSets() = [held = context] { return &held->assetSets; };
    }
    void TearDown() override { game::AssetPathTable::Clear(); }
    // Replaces the whole store rather than adding to it: groups not named in the call are gone
    // afterwards.
    static void InstallRegistry(const std::string& groups) {
        game::ObjectRegistry::Instance().SetStore(
            game::RegistryTable::Parse(R"({"entries": [)" + groups + "]}"));
    }
    // Sets go straight into the shared context and are read when the list is built, so a set added
    // after BuildList has no effect until the next build.
    void AddSet(std::vector<std::string> groupNames, std::vector<std::string> commonNames) {
        game::AssetSetEntry entry;
        entry.groupNames = std::move(groupNames);
        entry.common.commonNames = std::move(commonNames);
        context->assetSets.push_back(std::move(entry));
    }

    std::shared_ptr<game::RunContext> context;
    // Further rows for the path table, each ending in a newline. Empty unless a derived fixture
    // sets it before calling this SetUp.
    std::string extraAssetPaths;
};

TEST_F(AssetPreloaderTest, WithoutAssetSetsOnlyTheEmptyCommonGroupIsThereAndTheWorkIsDoneAtOnce) {
    // No names to look for: the path groups are added, each with no names, then the common group.
    AssetPreloader preloader;
    EXPECT_EQ(preloader.GetTotalCount(), 0);
    preloader.BuildList();
    EXPECT_EQ(preloader.GetGroups(),
              (Groups{{"hero_a", {}}, {"hero_b", {}}, {AssetPreloader::kCommonGroupName, {}}}));
    EXPECT_TRUE(preloader.GetEntries().empty());
    // With no entries there is nothing left to start, so the first step already answers true and
    // no frame is needed.
    EXPECT_TRUE(preloader.Step());
    EXPECT_TRUE(preloader.IsComplete());
    EXPECT_EQ(preloader.GetLoadedCount(), 0);
}

TEST_F(AssetPreloaderTest, GroupsHoldTheRegisteredNamesOnceInFirstOrderAndEveryPairLoads) {
    AssetPreloader preloader;
    // The second set repeats both of its names in another order. Names are merged in the order
    // first seen, giving face, body, cape, and only "banner" is new among the common ones.
    AddSet({"face", "body", "cape"}, {"icon"});
    AddSet({"body", "face"}, {"icon", "banner"});
    preloader.BuildList();
    EXPECT_EQ(preloader.GetGroupNames(), (std::vector<std::string>{"face", "body", "cape"}));
    EXPECT_EQ(preloader.GetCommonNames(), (std::vector<std::string>{"icon", "banner"}));
    // hero_a, named twice, is added once; the unnamed pair (2, 2) adds nothing; names the registry lacks
    // stay out.
    EXPECT_EQ(preloader.GetGroups(), (Groups{{"hero_a", {"face", "body"}},
                                             {"hero_b", {"body"}},
                                             {AssetPreloader::kCommonGroupName, {"icon"}}}));
    // Two names for hero_a, one for hero_b and one common: 2 + 1 + 1 = 4. "cape" and "banner" are
    // in no registry group and are not counted.
    ASSERT_EQ(preloader.GetTotalCount(), 4);
    EXPECT_FALSE(preloader.IsComplete());

    // True says that every entry has been started, not that it has loaded; the in-flight count of
    // 4 on the next line shows the difference.
    ASSERT_TRUE(preloader.Step()) << "four loads fit under the limit of 128";
    EXPECT_EQ(preloader.GetInFlightCount(), 4u);
    ASSERT_TRUE(host.RunUntil([&] { return preloader.IsComplete(); }, 10));
    EXPECT_EQ(preloader.GetLoadedCount(), 4);
    // The in-flight list is cleaned by Prune, so until then it may still contain loads that have
    // finished.
    preloader.Prune();
    EXPECT_EQ(preloader.GetInFlightCount(), 0u) << "finished loads leave the in-flight list";
}

TEST_F(AssetPreloaderTest, NoMoreThanSixteenLoadsPerProcessorAreInFlight) {
    // 300 names in one group: with 8 processors at most 128 are started before some have finished.
    std::string entries;
    std::vector<std::string> names;
    // The 300 names share one address, which saves writing 300 files. The preloader counts pairs,
    // so each name is still an entry of its own.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "n" + std::to_string(i);
        names.push_back(name);
        entries += std::string(i == 0 ? "" : ",") + R"({"key": ")" + name + R"(", "value": "preload/icon"})";
    }
    InstallRegistry(R"({"key": "hero_a", "value": {"entries": [)" + entries + "]}}");
    AddSet(names, {});
    AssetPreloader preloader;
    ASSERT_EQ(preloader.GetMaxInFlight(), 128);
    preloader.BuildList();
    ASSERT_EQ(preloader.GetTotalCount(), 300);

    EXPECT_FALSE(preloader.Step());
    EXPECT_EQ(preloader.GetInFlightCount(), 128u);
    // Room is made only by finished loads, and none can finish without a frame. A second step in
    // the same frame must therefore leave the count at 128, with 172 entries still waiting.
    EXPECT_FALSE(preloader.Step()) << "nothing has finished within the frame";
    EXPECT_EQ(preloader.GetInFlightCount(), 128u);
    // Starts at 2 for the two steps above. The loop adds the steps that answer false, so the last,
    // successful one is not counted.
    int calls = 2;
    while (!preloader.Step()) {
        ++calls;
        Frames(1);
        // Bounds the loop, so a preloader that stops making progress fails here instead of running
        // for ever.
        ASSERT_LT(calls, 50);
    }
    EXPECT_GE(calls, 3);
    ASSERT_TRUE(host.RunUntil([&] { return preloader.IsComplete(); }, 10));
    EXPECT_EQ(preloader.GetLoadedCount(), 300);
}

TEST_F(AssetPreloaderTest, LoadsStartedBeforeARebuildStillCountAgainstTheLimit) {
    // One processor: 16 in flight. 20 names, so the first Step leaves loads in flight and entries unstarted.
    eng::SystemInfo::SetProcessorCount(1);
    std::string entries;
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) {
        names.push_back("n" + std::to_string(i));
        entries +=
            std::string(i == 0 ? "" : ",") + R"({"key": ")" + names.back() + R"(", "value": "preload/icon"})";
    }
    InstallRegistry(R"({"key": "hero_a", "value": {"entries": [)" + entries + "]}}");
    AddSet(names, {});
    AssetPreloader preloader;
    preloader.BuildList();
    EXPECT_FALSE(preloader.Step());
    ASSERT_EQ(preloader.GetInFlightCount(), 16u);

    // The rebuild starts the entries over but must keep the list of running loads. If it were
    // emptied, the next step would see 16 free places and could bring the real number to 32.
    preloader.BuildList();
    EXPECT_EQ(preloader.GetInFlightCount(), 16u) << "a rebuild forgets no load in flight";
    EXPECT_FALSE(preloader.Step()) << "nothing has finished within the frame, so nothing more starts";
    EXPECT_EQ(preloader.GetInFlightCount(), 16u);
    // Step is called by the condition itself, so each round tries to start more as earlier loads
    // finish.
    ASSERT_TRUE(host.RunUntil([&] { return preloader.Step(); }, 20));
    ASSERT_TRUE(host.RunUntil([&] { return preloader.IsComplete(); }, 10));
    // Entries are counted, not starts: names started both before and after the rebuild still give
    // 20.
    EXPECT_EQ(preloader.GetLoadedCount(), 20);
}

TEST_F(AssetPreloaderTest, APairTheRegistryLacksIsLoggedOnceAndNotAwaited) {
    AssetPreloader preloader;
    AddSet({"body"}, {"icon"});
    preloader.BuildList();
    // One body each for hero_a and hero_b plus the common icon.
    ASSERT_EQ(preloader.GetTotalCount(), 3);
    // The registry loses hero_b's body after the list was built.
    InstallRegistry(R"(
        {"key": "hero_a", "value": {"entries": [{"key": "body", "value": "preload/hero_a_body"}]}},
        {"key": "hero_b", "value": {"entries": []}},
        {"key": "preload_common", "value": {"entries": [{"key": "icon", "value": "preload/icon"}]}})");
    // Only the difference matters, since building the fixture may already have logged errors.
    const std::size_t errorsBefore = console().Count(eng::LogType::Error);
    EXPECT_TRUE(preloader.Step());
    // The missing pair takes up no place in flight: 3 entries less 1 miss leaves 2.
    EXPECT_EQ(preloader.GetInFlightCount(), 2u);
    EXPECT_GT(console().Count(eng::LogType::Error), errorsBefore) << "the miss is named";
    // Taken after the step, so that a later repeat of the report, while the other loads are being
    // waited for, would show as a higher count.
    const std::size_t errorsAfter = console().Count(eng::LogType::Error);
    ASSERT_TRUE(host.RunUntil([&] { return preloader.IsComplete(); }, 10))
        << "the missing pair is not awaited";
    EXPECT_EQ(preloader.GetLoadedCount(), 2);
    EXPECT_EQ(console().Count(eng::LogType::Error), errorsAfter) << "logged once";
}

TEST_F(AssetPreloaderTest, ASecondBuildKeepsTheGroupsItHasAndStartsEveryPairAgain) {
    AssetPreloader preloader;
    AddSet({"body"}, {});
    preloader.BuildList();
    ASSERT_TRUE(preloader.Step());
    ASSERT_TRUE(host.RunUntil([&] { return preloader.IsComplete(); }, 10));
    // Changes the set in the shared context. "face" is registered for hero_a and would be picked
    // up if the group were built afresh.
    context->assetSets.front().groupNames.push_back("face");
    preloader.BuildList();
    EXPECT_EQ(preloader.GetGroups().front(),
              (std::pair<std::string, std::vector<std::string>>{"hero_a", {"body"}}))
        << "an existing group keeps its first set";
    // Still hero_a's and hero_b's body. The total describes the rebuilt list and does not add up
    // over builds.
    EXPECT_EQ(preloader.GetTotalCount(), 2);
    EXPECT_TRUE(preloader.Step());
    // No frame runs between the step and this check. The loader still holds both assets, so
    // starting the pairs again finds them ready.
    EXPECT_TRUE(preloader.IsComplete()) << "what loaded before is loaded at once";
}

// The sample's condition table holds conditions 5 and 407 of the thirteen shown ones; the fixture adds 401,
// 402 and 601. The naming stands in for the battle rules: "<look>_c<condition>", and "special_601" for the
// detailed view's own group of 601.
class AssetPreloaderConditionTest : public AssetPreloaderTest {
protected:
    // What the base SetUp reads, namely the condition rows and the extra path row, is prepared
    // before it is called. The registry comes after it, since the base installs one of its own
    // that would replace this one.
    void SetUp() override {
        const std::string table = master_test::ReadFile(copy.root() / "master" / "condition.csv");
        // Cuts out the first data row including its newline. With "ab\n1,5,x\n" the newlines are
        // at 2 and 8, so this takes 6 characters from position 3: "1,5,x\n".
        const std::string firstRow =
            table.substr(table.find('\n') + 1, table.find('\n', table.find('\n') + 1) - table.find('\n'));
        // Keeps everything from the second comma on, so "1,5,x\n" leaves ",x\n". Put behind a new
        // id and condition it makes a complete row, and the kept newline ends it.
        const std::string rest = firstRow.substr(firstRow.find(',', firstRow.find(',') + 1));
        std::string rows;
        for (const auto& [id, condition] : {std::pair{90, 401}, std::pair{91, 402}, std::pair{92, 601}})
            rows += std::to_string(id) + "," + std::to_string(condition) + rest;
        Append("condition", rows);
        // Gives the pair (1, 1) a second name under variant 2, which only the detailed view uses.
        // hero_b gets none, so the test can also check that nothing is made up for it.
        extraAssetPaths = "5,1,1,2,hero_a_alt,0,0\n";
        AssetPreloaderTest::SetUp();
        // Builds on the name of variant 0, so condition 407 of the pair (1, 1) becomes
        // "hero_a_c407", the one condition group the registry below knows.
        AssetPreloader::ConditionNaming().conditionGroup = [](std::int32_t group, std::int32_t id,
                                                              std::int32_t condition) {
            return game::AssetPathTable::GetName(group, id, 0) + "_c" + std::to_string(condition);
        };
        AssetPreloader::ConditionNaming().detailedGroup601 = [](const std::string& fixedName) {
            return "special_601" + fixedName;
        };
        InstallRegistry(R"(
            {"key": "hero_a", "value": {"entries": [{"key": "body", "value": "preload/hero_a_body"}]}},
            {"key": "hero_a_c407", "value": {"entries": [{"key": "body", "value": "preload/hero_a_body"}]}})");
        AddSet({"body"}, {});
    }
};

TEST_F(AssetPreloaderConditionTest, EveryNamedLookGetsTheGroupsOfItsTabledShownConditionsInShownOrder) {
    AssetPreloader preloader;
    preloader.BuildList();
    // (2, 1) names hero_a again and adds none of its condition groups twice; (2, 2) has no name and adds no
    // condition group either. Only the registered names go in; without the detailed view no alternate group.
    const std::vector<std::string> none;
    // Each look comes with its own group followed by eleven condition groups, and the common group
    // closes the list: 2 * 12 + 1 = 25. Groups without registered names are kept, with an empty
    // list.
    EXPECT_EQ(preloader.GetGroups(), (Groups{{"hero_a", {"body"}},
                                             {"hero_a_c5", none},
                                             {"hero_a_c407", {"body"}},
                                             {"hero_a_c401", none},
                                             {"hero_a_c402", none},
                                             {"hero_a_c601", none},
                                             {"hero_a_c621", none},
                                             {"hero_a_c34", none},
                                             {"hero_a_c437", none},
                                             {"hero_a_c665", none},
                                             {"hero_a_c668", none},
                                             {"hero_a_c681", none},
                                             {"hero_b", none},
                                             {"hero_b_c5", none},
                                             {"hero_b_c407", none},
                                             {"hero_b_c401", none},
                                             {"hero_b_c402", none},
                                             {"hero_b_c601", none},
                                             {"hero_b_c621", none},
                                             {"hero_b_c34", none},
                                             {"hero_b_c437", none},
                                             {"hero_b_c665", none},
                                             {"hero_b_c668", none},
                                             {"hero_b_c681", none},
                                             {AssetPreloader::kCommonGroupName, none}}));
    // Only hero_a and hero_a_c407 have a registered body; the other groups add no entries to load.
    EXPECT_EQ(preloader.GetTotalCount(), 2);
}

TEST_F(AssetPreloaderConditionTest, TheDetailedViewAddsTheAlternateGroupAndTheSpecialGroupOf601) {
    // Switches on the detailed view and nothing else. It has to be installed before BuildList,
    // which is where the view decides about the additional groups.
    class DetailedRules final : public game::VariantRules {
    public:
        std::int32_t VariantId() const override { return 0; }
        bool UsesDetailedConditionView() const override { return true; }
    };
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<DetailedRules>());
    AssetPreloader preloader;
    preloader.BuildList();
    // Taken once into a local, because the positions returned by the helper below are compared
    // with each other and with the end, which only makes sense within one vector.
    const auto groups = preloader.GetGroups();
    const auto find = [&groups](const std::string& name) {
        return std::find_if(groups.begin(), groups.end(), [&name](const auto& g) { return g.first == name; });
    };
    // The alternate group holds the common asset and the fixed names of 401 and 402, unregistered as they
    // are; 601 adds nothing to it but gets its own group with the common asset only, once.
    ASSERT_NE(find("hero_a_alt"), groups.end());
    EXPECT_EQ(find("hero_a_alt")->second,
              (std::vector<std::string>{AssetPreloader::kCommonAssetName, "condition_401", "condition_402"}));
    ASSERT_NE(find("special_601"), groups.end());
    EXPECT_EQ(find("special_601")->second, (std::vector<std::string>{AssetPreloader::kCommonAssetName}));
    // Iterators into one vector compare by position, so these checks are about the order of the
    // groups: condition group, special group, alternate group, next look.
    EXPECT_LT(find("hero_a_c601"), find("special_601"));
    EXPECT_LT(find("special_601"), find("hero_a_alt")) << "the special group comes as 601 is met";
    EXPECT_LT(find("hero_a_alt"), find("hero_b"));
    // hero_b meets condition 601 as well and arrives at the same special name, so a missing check
    // for duplicates would give 2.
    EXPECT_EQ(
        std::count_if(groups.begin(), groups.end(), [](const auto& g) { return g.first == "special_601"; }),
        1);
    EXPECT_EQ(find("hero_b_alt"), groups.end()) << "hero_b has no table-1 name";
}

// The text is formed by a static function from its arguments alone, so this test needs neither the
// fixture nor an engine.
TEST(AssetPreloaderTextTest, ProgressNamesTheValueAndTheItem) {
    EXPECT_EQ(AssetPreloader::FormatProgress(12, "hero_a"), "Preloading: 12 / hero_a");
}

}  // namespace
