#include "game/app/SaveRoundTrip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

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
