#include "game/app/SaveRoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/storage/SaveFileCodec.h"

namespace {

using game::SaveRoundTrip;
using game::SaveRoundTripResult;

class SaveRoundTripTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
        game::UserDataRestore::Install();
    }
    SaveRoundTripResult RunTrip(std::int32_t slot) {
        SaveRoundTripResult result;
        data->StartCoroutine(SaveRoundTrip::Run(slot, result));
        EXPECT_TRUE(host.RunUntil([&] { return result.finished; }, 600)) << "the round trip never ends";
        return result;
    }
};

TEST_F(SaveRoundTripTest, TheGameComesBackFromItsFile) {
    ASSERT_EQ(SaveRoundTrip::EnsureParty(3), 3);
    EXPECT_EQ(SaveRoundTrip::EnsureParty(4), 3) << "an existing party is kept";
    game::UserDataManager::Instance().SetMoney(321);
    game::ScriptVariables::SetBit(game::ScriptVariables::Instance().FlagsA, 5, 1, 1);

    const SaveRoundTripResult result = RunTrip(2);
    EXPECT_EQ(result.saveCode, 1);
    EXPECT_TRUE(result.loaded);
    EXPECT_TRUE(result.equal) << result.difference;
    EXPECT_EQ(result.characters, 3);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 321);
    EXPECT_EQ(result.folder, game::SaveManager::GetSaveDirectory());
    EXPECT_FALSE(std::filesystem::is_empty(result.folder)) << "the slot was written to the printed folder";
}

eng::Routine ReadEverySlot(bool& done) {
    co_yield game::SaveManager::Instance().LoadAll();
    done = true;
}

// The title has read every slot before the field starts: the trip does not read them all again before its
// save, only after it, for the load that must come from the files alone. A slot whose file does not read is
// reported once per read of the slots, so it shows how many there were.
TEST_F(SaveRoundTripTest, AfterTheTitlesReadTheTripReadsTheSlotsOnlyForItsLoad) {
    SaveRoundTrip::EnsureParty(2);
    const std::filesystem::path damaged =
        game::SaveManager::GetSaveDirectory() +
        game::SaveFileCodec::HashName(std::string(game::SaveManager::kSlotFilePrefix) + "5" +
                                      game::SaveManager::kFileSuffix);
    std::filesystem::create_directories(damaged.parent_path());
    std::ofstream(damaged) << "not a save";
    const auto reports = [this] { return console().Count(eng::LogType::Error, "The save in slot 5 "); };

    bool read = false;
    data->StartCoroutine(ReadEverySlot(read));
    ASSERT_TRUE(host.RunUntil([&] { return read; }, 600));
    ASSERT_EQ(reports(), 1u);

    const SaveRoundTripResult result = RunTrip(2);
    EXPECT_EQ(result.saveCode, 1);
    EXPECT_TRUE(result.loaded);
    EXPECT_TRUE(result.equal) << result.difference;
    EXPECT_EQ(reports(), 2u) << "one read of every slot for the load, none before the save";
}

TEST_F(SaveRoundTripTest, AFailedSaveEndsTheTripWithoutLoadingAnything) {
    SaveRoundTrip::EnsureParty(2);
    // A file where the save folder must go: the write cannot happen.
    const std::filesystem::path saves =
        std::filesystem::path(eng::Application::persistentDataPath()) / "Saves";
    std::filesystem::create_directories(saves.parent_path());
    std::ofstream(saves) << "not a folder";

    const SaveRoundTripResult result = RunTrip(3);
    EXPECT_NE(result.saveCode, 1);
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(game::UserDataManager::Instance().Characters().size(), 2u) << "nothing was cleared";
}

}  // namespace
