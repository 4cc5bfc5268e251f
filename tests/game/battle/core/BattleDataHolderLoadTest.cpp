/*
 * Runs the battle data holder's load routine as a coroutine against small record files in a
 * temporary folder. A test puts a list of assets into the current run, and the routine looks them
 * up through the registry and the asset loader until the list is done. The tests check which
 * record the holder ends up with, which errors reach the console, and that the routine ends even
 * when a file never comes or the holder is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::BattleContextData;
using game::BattleDataHolder;

// Runs the load routines.
class Runner final : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "Runner"; }
};

// A data folder of its own with three battle records (two that read, one that does not), a registry that
// names them and one record whose file is not there, the asset loader, and a run whose data-asset list the
// test sets.
struct RecordFolder {
    RecordFolder() {
        std::filesystem::create_directories(folder.Path() / "records");
        const auto write = [this](const char* file, const char* text) {
            std::ofstream(folder.Path() / "records" / file) << text;
        };
        write("first.json",
              R"({"designatedCharacterId": 3, "formationOffsets": [{"formationId": 2, "offsetX": 1.5}]})");
        write("second.json", R"({"designatedCharacterId": 7})");
        // Well-formed JSON with a string where the id's number belongs, so the file loads and it
        // is the reading of the field that fails.
        write("broken.json", R"({"designatedCharacterId": "Ada"})");
    }
    eng::EngineConfig Config() const {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = folder.Path();
        return config;
    }
    testing_support::TempFolder folder{"kestrel-battle-records"};
};

// The order of the bases matters: RecordFolder is built first, so the folder and its files exist
// when Config() is handed to EngineTest. On the way out the engine is torn down before the folder.
class BattleDataHolderLoadTest : protected RecordFolder, public EngineTest {
protected:
    BattleDataHolderLoadTest() : EngineTest(Config()) {
        // "absent" is registered although it has no file, which is a different failure from a key
        // that is not registered at all; the tests use both.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "battle_data", "value": {"entries": [
                {"key": "first", "value": "records/first"},
                {"key": "second", "value": "records/second"},
                {"key": "broken", "value": "records/broken"},
                {"key": "absent", "value": "records/absent"}
            ]}}]})"));
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        run = std::make_shared<game::RunContext>();
        // LoadRoutine takes no list. The fixture keeps its own pointer to the shared run, so a
        // list it sets later is the one the routine finds.
        game::SharedContext::Instance().SetCurrent(run);
        runner = eng::GameObject::Create("Runner")->AddComponent<Runner>();
    }

    // Runs the holder's load routine with the list until it ends (or the frame limit); the frames it took.
    int Load(BattleDataHolder& holder, std::vector<BattleContextData::DataAsset> assets, int limit = 2000) {
        run->battle.dataAssets = std::move(assets);
        const eng::Coroutine routine = runner->StartCoroutine(holder.LoadRoutine());
        int frames = 0;
        while (!routine.IsFinished() && frames < limit) {
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(routine.IsFinished()) << "the load ends";
        return frames;
    }
    std::size_t Errors(std::string_view fragment) { return console().Count(eng::LogType::Error, fragment); }

    game::AssetLoader* loader = nullptr;
    std::shared_ptr<game::RunContext> run;
    Runner* runner = nullptr;
};

TEST_F(BattleDataHolderLoadTest, TheListsRecordsLoadInOrderAndTheLastOneReadStays) {
    BattleDataHolder holder;
    Load(holder, {{"battle_data", "first"}});
    EXPECT_TRUE(holder.HasRecord());
    EXPECT_EQ(holder.GetDesignatedCharacterId(), 3);
    EXPECT_EQ(holder.GetFormationOffset(2), 1.5f);
    // The first record gives formation 2 an offset of 1.5 and the second has no offsets. Reading 0
    // afterwards shows that nothing of the first is merged into the second.
    Load(holder, {{"battle_data", "first"}, {"battle_data", "second"}});
    EXPECT_EQ(holder.GetDesignatedCharacterId(), 7);
    EXPECT_EQ(holder.GetFormationOffset(2), 0.0f) << "the second record replaces the first whole";
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    BattleDataHolder untouched;
    Load(untouched, {});
    EXPECT_FALSE(untouched.HasRecord()) << "an empty list reads nothing";
}

TEST_F(BattleDataHolderLoadTest, AMissingUnloadableOrBrokenRecordIsNamedOnceAndTheRecordBeforeStays) {
    struct Case {
        BattleContextData::DataAsset asset;
        const char* error;
    };
    // Three separate failures: a key the registry lacks, a registered file that never arrives, and
    // a file with a field of the wrong type.
    const std::vector<Case> cases = {
        {{"battle_data", "unnamed"}, "the battle data 'battle_data/unnamed' is not in the registry"},
        {{"battle_data", "absent"}, "the battle data 'battle_data/absent' did not load within 600 frames"},
        {{"battle_data", "broken"},
         "the battle data 'battle_data/broken' has a field 'designatedCharacterId'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset.name);
        // A new holder for each case, so the id 7 read below must come from this case's own list.
        BattleDataHolder holder;
        // The bad entry between two good ones: the one after it is read all the same.
        const int frames = Load(holder, {{"battle_data", "second"}, c.asset});
        // The wait is up to 600 frames for the absent file; the 20 on top allow for the frames the
        // good record and the start of the routine take.
        EXPECT_LE(frames, BattleDataHolder::kLoadWaitFrames + 20)
            << "a record that never comes is not awaited for ever";
        EXPECT_EQ(holder.GetDesignatedCharacterId(), 7) << "the record before stays";
        // Counted before the second load, which runs into the same bad entry again.
        EXPECT_EQ(Errors(c.error), 1u);
        Load(holder, {c.asset, {"battle_data", "first"}});
        EXPECT_EQ(holder.GetDesignatedCharacterId(), 3) << "the entry after the bad one is read";
    }
}

TEST_F(BattleDataHolderLoadTest, AHolderThatGoesWhileItsRecordLoadsEndsItsRoutine) {
    // Held by pointer so that the test can destroy it while the routine is still waiting for the
    // absent file. Three frames are far below the wait limit, so the routine cannot have given up
    // by itself.
    auto holder = std::make_unique<BattleDataHolder>();
    run->battle.dataAssets = {{"battle_data", "absent"}};
    const eng::Coroutine routine = runner->StartCoroutine(holder->LoadRoutine());
    Frames(3);
    EXPECT_FALSE(routine.IsFinished());
    holder.reset();
    Frames(2);
    EXPECT_TRUE(routine.IsFinished());
    // Ending early because the holder is gone is not reported as a failed load.
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

}  // namespace
