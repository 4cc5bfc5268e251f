/*
 * Runs the battle preparation chain against a private copy of the sample data and checks its step
 * order, its failure path and its timing record. The fixture edits tables on disk, loads them, and
 * installs the registry and run context that the steps read through static accessors. Tests then
 * either tick the whole chain with RunChain, which samples the preparation before each update and
 * leaves its findings in fixture members, or drive single step routines by hand. Data edits must
 * come before LoadAll, and a test that breaks a shared setting must put it back before the next
 * run relies on it.
 */
#include "game/battle/core/BattlePreparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/AssetPreloader.h"
#include "game/system/assets/EffectRuleTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ITask.h"

namespace {

using game::BattlePreparation;

// The conditions with the condition ids 10 and 11 have asset row 9 as their effect, whose group holds the
// condition effect prefab; the sample's data and registry otherwise, and an empty run context.
class BattlePreparationTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The field's assets the sprite effects load, with their sounds.
        for (const char* folder : {"field", "maps", "sound"})
            std::filesystem::copy(testing_support::SampleDataRoot() / folder, copy.root() / folder,
                                  std::filesystem::copy_options::recursive);
        // Condition id 10 is a new row; 11 is the sample's stone, given the effect too (its int 23).
        const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        // Two ids, nineteen zeros, two texts and two more zeros put the 9 at column index 25, the
        // same column the loop below looks for in row 5.
        Append("condition", "90,10," + zeros + ",cond.a,cond.a.panel,0,0,9,0,0,0\n");
        const std::filesystem::path conditions = copy.root() / "master" / "condition.csv";
        std::string table = master_test::ReadFile(conditions);
        // The leading line break ties the match to the start of a row, so a row such as 15,11
        // cannot match. Adding 1 steps over that break to the row's first character.
        const std::size_t stone = table.find("\n5,11,") + 1;
        std::size_t column = stone;
        // Each pass moves just past one comma, so 25 passes reach column index 25. Two of the
        // columns before it are texts, which makes it int 23.
        for (int i = 0; i < 25; ++i)
            column = table.find(',', column) + 1;
        table.replace(column, table.find(',', column) - column, "9");
        master_test::WriteFile(conditions, table);
        Append("asset", "9,condition_fx,0,0,0,0,0\n");
        // The text is spliced in before the groups already in the file, so it has to end with a
        // comma to keep the array valid.
        InstallRegistryWith(R"({"key": "condition_fx", "value": {"entries": [
                                   {"key": "condition_effect", "value": "test/condition_effect"}]}},)");
        eng::PrefabCatalog::Register("test/condition_effect", [](eng::GameObject*) {});
        // A fatal failure here keeps the test body from running, so no test goes on with
        // half-loaded tables.
        ASSERT_TRUE(LoadAll());
        eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
        game::AssetPathTable::Build(*data);
        context = std::make_shared<game::RunContext>();
        game::SharedContext::Instance().SetCurrent(context);
        InstallAssetSets();
    }
    void InstallAssetSets() {
        // The function holds its own shared pointer, so the run context lives as long as the
        // function stays installed. Being separate from SetUp lets a test that removed the
        // function install it again.
        game::AssetPreloader::AssetSets() = [held = context] { return &held->assetSets; };
    }
    void TearDown() override { game::AssetPathTable::Clear(); }

    // The sample's registry with the groups given in front.
    void InstallRegistryWith(const std::string& groups, const std::string& without = "") {
        // Reads the unchanged file on each call, so groups from an earlier call are dropped, not
        // added to. A text given in without must match the file exactly, as replace throws when
        // find returns npos.
        std::string text = master_test::ReadFile(copy.root() / "registry.json");
        text.replace(text.find("[") + 1, 0, groups);
        if (!without.empty())
            text.replace(text.find(without), without.size(), "");
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(text));
    }
    // Runs the chain as the battle entry's owner would (one update a frame) until it reports done; the step
    // running at each update, in order.
    std::vector<int> RunChain(BattlePreparation& preparation, int maxFrames = 400) {
        const game::TaskPtr chain = preparation.BuildChain();
        std::vector<int> steps;
        chain->Start();
        for (int frame = 0; !chain->IsDone() && frame < maxFrames; ++frame) {
            // Keeps changes only: a chain seen at 1, 1, 4, 4, 9 gives 1, 4, 9. Sampling comes
            // before the update, so a step that starts and ends within one update is not seen.
            if (steps.empty() || steps.back() != preparation.GetCurrentStep())
                steps.push_back(preparation.GetCurrentStep());
            // Once true this stays true. It is set if step 8 is ever seen while effect assets are
            // still held or before any rule table has been built.
            if (preparation.GetCurrentStep() == 8 && !loadersSeenBeforeRules)
                loadersSeenBeforeRules = preparation.GetEffectAssets() != nullptr ||
                                         game::EffectRuleTable::Instance().GetBuildCount() == 0;
            // Keeps the largest size seen, because the preparation empties its loader list when
            // loading ends and a later reading would give 0.
            if (preparation.GetCurrentStep() == 9)
                loadersWaitedOn = std::max(loadersWaitedOn, preparation.GetAssetLoaders().size());
            Frames(1);
            chain->Update();
        }
        chain->End();
        return steps;
    }

    std::shared_ptr<game::RunContext> context;
    bool loadersSeenBeforeRules = false;
    std::size_t loadersWaitedOn = 0;
};

TEST_F(BattlePreparationTest, TheStepsRunInOrderAndTheBattleAssetsStartOnlyOnceTheEffectRulesAreRead) {
    const auto preparation = std::make_shared<BattlePreparation>();
    const std::vector<int> steps = RunChain(*preparation);
    ASSERT_TRUE(preparation->IsFinished())
        << "at step " << preparation->GetCurrentStep() << " after " << ::testing::PrintToString(steps);
    EXPECT_FALSE(preparation->HasFailed()) << preparation->GetError();
    // Steps that end in the frame they start leave no mark of their own; the order never goes back.
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << ::testing::PrintToString(steps);
    EXPECT_EQ(steps.back(), 9) << "the final action ran in the update the last step ended";
    EXPECT_FALSE(loadersSeenBeforeRules) << "the effect assets were released and the rules read first";
    // Both conditions point to asset row 9, yet the count is 2: loaders are kept per kind, not per
    // distinct asset.
    EXPECT_EQ(loadersWaitedOn, 2u) << "a loader for each of the kinds 10 and 11";
    EXPECT_TRUE(preparation->GetAssetLoaders().empty()) << "the list is cleared once all have loaded";
    EXPECT_EQ(preparation->GetSpriteEffectRunner(), nullptr);
    EXPECT_TRUE(game::EffectRuleTable::Instance().Contains("entryEffectRecord")) << "the sample's rules";
    EXPECT_EQ(preparation->GetPreloadedCount(), 0) << "the run context brings no asset sets";
}

TEST_F(BattlePreparationTest, WithoutTheKinds10And11NoLoaderIsKeptAndTheWaitEndsInItsFirstFrame) {
    // Kinds without a condition record are warned about and not kept either.
    for (const std::vector<std::int32_t>& kinds : {std::vector<std::int32_t>{1, 2, 3, 4}, {}}) {
        BattlePreparation preparation;
        preparation.SetAssetKinds(kinds);
        // The routine is driven without advancing any engine frame, so the step has to finish
        // without waiting for a load.
        eng::Routine start = preparation.StepStartBattleAssets();
        while (start.MoveNext()) {
        }
        EXPECT_TRUE(preparation.GetAssetLoaders().empty());
        EXPECT_FALSE(preparation.StepWaitBattleAssets().MoveNext());
    }
}

TEST_F(BattlePreparationTest, AFailingStepEndsTheChainFinishedWithItsErrorAndSkipsTheRest) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* errorNames;
    };
    // The order matters: the second case first restores the asset sets the first one removed, or
    // it would stop at the preload error. The text it cuts starts with the preceding comma and
    // line break, so the registry stays valid JSON.
    const std::vector<Case> cases{
        {"no run context", [] { game::AssetPreloader::AssetSets() = nullptr; }, "preload"},
        {"no main effect asset",
         [this] {
             InstallAssetSets();
             InstallRegistryWith("", R"(,
    {"key": "effect_rules", "value": "field/entry/effect_rules"})");
         },
         "effect_rules"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        // The console and the rule table carry over from case to case, so both counts are compared
        // with their values just before the run.
        const std::size_t errors = console().Count(eng::LogType::Error);
        const int rulesBuilt = game::EffectRuleTable::Instance().GetBuildCount();
        const auto preparation = std::make_shared<BattlePreparation>();
        RunChain(*preparation);
        EXPECT_TRUE(preparation->IsFinished());
        EXPECT_TRUE(preparation->HasFailed());
        EXPECT_NE(preparation->GetError().find(c.errorNames), std::string::npos) << preparation->GetError();
        EXPECT_GT(console().Count(eng::LogType::Error), errors) << "the error is logged";
        EXPECT_EQ(game::EffectRuleTable::Instance().GetBuildCount(), rulesBuilt) << "later steps are skipped";
        EXPECT_TRUE(preparation->GetAssetLoaders().empty());
    }
}

TEST_F(BattlePreparationTest, TheTimingRecordPassesItsCheckOnlyOnceTheMusicSetUpHasStoppedIt) {
    const auto preparation = std::make_shared<BattlePreparation>();
    // Building alone creates the timing record. The chain is never started, so only the music step
    // run below can change the flag.
    preparation->BuildChain();
    EXPECT_FALSE(preparation->IsFinished());
    EXPECT_FALSE(preparation->CheckTiming()) << "flag false, value 100 at the build";
    EXPECT_EQ(preparation->GetTiming()->value, BattlePreparation::kTimingBuildValue);
    Frames(3);
    eng::Routine music = preparation->StepMusicSetup();
    for (int frame = 0; music.MoveNext() && frame < 100; ++frame)
        Frames(1);
    EXPECT_TRUE(preparation->GetTiming()->flag);
    EXPECT_TRUE(preparation->CheckTiming()) << "three frames is well under 3 seconds";

    // After the release a timing check still answers false, while building a new chain throws.
    preparation->Release();
    EXPECT_EQ(preparation->GetTiming(), nullptr);
    EXPECT_FALSE(preparation->CheckTiming());
    EXPECT_THROW(preparation->BuildChain(), eng::NullReferenceException);
}

}  // namespace
