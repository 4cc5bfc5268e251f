/*
 * Checks how a condition id leads to an effect prefab: the condition row names an asset row, the
 * asset row names a group, and the registry gives the effect's address within that group. The
 * fixture adds rows and registry groups to the copied data and only then loads the tables, so the
 * tests differ mainly in the ids they pass. Load answers at once whether the records were found,
 * while the prefab arrives over later frames, which is why the tests run the host until IsLoaded.
 */
#include "game/system/assets/BattleAssetLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

using game::BattleAssetLoader;

// Condition ids 18 (its effect asset row 9, whose group holds the effect), 11 (asset row 8, not there) and
// 12 (asset row 7, whose group lacks the effect).
class BattleAssetLoaderTest : public CopiedDataTest {
protected:
    void SetUp() override {
        const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        Append("condition", "90,18," + zeros + ",a,a.panel,0,0,9,0,0,0\n91,11," + zeros +
                                ",b,b.panel,0,0,8,0,0,0\n92,12," + zeros + ",c,c.panel,0,0,7,0,0,0\n");
        Append("asset", "9,condition_fx,0,0,0,0,0\n7,empty_fx,0,0,0,0,0\n");
        std::string registry = master_test::ReadFile(copy.root() / "registry.json");
        // The new groups go in right after the first bracket. Their text ends in a comma, so the
        // array must already hold an entry for the result to stay valid JSON.
        registry.replace(registry.find("[") + 1, 0,
                         R"({"key": "condition_fx", "value": {"entries": [
                               {"key": "condition_effect", "value": "test/condition_effect"}]}},
                            {"key": "empty_fx", "value": {"entries": []}},)");
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
        eng::PrefabCatalog::Register("test/condition_effect", [](eng::GameObject*) {});
        ASSERT_TRUE(LoadAll());
    }
};

TEST_F(BattleAssetLoaderTest, TheConditionsEffectLoadsFromItsAssetRecordsGroup) {
    BattleAssetLoader loader;
    EXPECT_FALSE(loader.IsLoaded());
    ASSERT_TRUE(loader.Load(18));
    EXPECT_EQ(loader.GetAssetRecord()->GetAssetGroup(), "condition_fx");
    ASSERT_TRUE(host.RunUntil([&] { return loader.IsLoaded(); }, 10));
    EXPECT_NE(loader.GetAsset(), nullptr);
}

TEST_F(BattleAssetLoaderTest, AMissingRecordIsOneWarningAndNothingLoads) {
    for (const std::int32_t condition : {99, 11}) {
        SCOPED_TRACE(condition);
        BattleAssetLoader loader;
        // Counted afresh on each pass, because the pass for 99 leaves its own warning in the
        // console before 11 is tried.
        const std::size_t warnings = console().Count(eng::LogType::Warning);
        EXPECT_FALSE(loader.Load(condition));
        EXPECT_EQ(console().Count(eng::LogType::Warning), warnings + 1);
        Frames(2);
        EXPECT_FALSE(loader.IsLoaded());
        EXPECT_EQ(loader.GetAsset(), nullptr);
    }
    BattleAssetLoader loader;
    // Condition 18 has a good record, so the exception can only come from the explicit id 55. A
    // row missing on the way from the condition alone gives a warning and false instead.
    EXPECT_THROW(loader.Load(18, 55), game::DataNotFoundException) << "an explicit asset id must exist";
}

TEST_F(BattleAssetLoaderTest, AGroupWithoutTheEffectFinishesWithoutAnAsset) {
    BattleAssetLoader loader;
    // Both records exist, so Load answers true; the lack of the effect shows only later, as a null
    // asset on a finished load.
    EXPECT_TRUE(loader.Load(12));
    ASSERT_TRUE(host.RunUntil([&] { return loader.IsLoaded(); }, 10)) << "not waited on for ever";
    EXPECT_EQ(loader.GetAsset(), nullptr);
}

}  // namespace
