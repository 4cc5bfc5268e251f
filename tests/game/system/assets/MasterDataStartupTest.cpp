/*
 * Runs the whole startup load of the master data and checks the report it hands to its callback.
 * One fixture uses the usual sample data, the other a data root without the registry table. Both
 * outcomes reach the same callback some frames after Start, with the loaded flag and the error
 * text telling them apart, and each leaves a console line.
 */
#include "game/system/assets/MasterDataStartup.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace {

using MasterDataStartupTest = EngineTest;

TEST_F(MasterDataStartupTest, TheHostLoadsEverythingFromNothingAndHearsTheCounts) {
    // Left empty until the callback runs, which keeps "not finished yet" apart from "finished with
    // a failure".
    std::optional<game::MasterDataLoadReport> report;
    game::MasterDataStartup::Start([&](const game::MasterDataLoadReport& r) { report = r; });
    ASSERT_TRUE(host.RunUntil([&] { return report.has_value(); }, 60));
    EXPECT_TRUE(report->loaded);
    EXPECT_EQ(report->tables, 90u);
    EXPECT_EQ(report->records, game::MasterData::Instance()->RecordCount());
    EXPECT_TRUE(report->error.empty());
    EXPECT_EQ(console().Count(eng::LogType::Log, "Master data loaded: 90 tables"), 1u);
    // The test makes no AssetLoader of its own, so this one came into being on the way.
    EXPECT_TRUE(game::AssetLoader::HasInstance());
}

class MasterDataStartupWithoutDataTest : public EngineTest {
protected:
    MasterDataStartupWithoutDataTest() : EngineTest(Config()) {}
    static eng::EngineConfig Config() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = testing_support::SampleDataRoot() / "master";  // no registry table there
        return config;
    }
};

TEST_F(MasterDataStartupWithoutDataTest, AMissingRegistryTableEndsTheLoadWithAnError) {
    std::optional<game::MasterDataLoadReport> report;
    game::MasterDataStartup::Start([&](const game::MasterDataLoadReport& r) { report = r; });
    // A failed load has to call back too; otherwise this wait would run out of frames.
    ASSERT_TRUE(host.RunUntil([&] { return report.has_value(); }, 60));
    EXPECT_FALSE(report->loaded);
    EXPECT_EQ(report->error, "the registry table 'registry' could not be loaded");
    EXPECT_EQ(console().Count(eng::LogType::Error, "Master data did not load"), 1u);
}

}  // namespace
