/*
 * Checks the StoreApi calls against FakeStore, which the tests script through store(). The
 * platform starts out unavailable and Init fails until that changes, so Start makes it available
 * first; before that the calls answer with false, zero or an empty string. A cloud read or write
 * hands back a call handle at once, but its outcome, like a queued callback, arrives only in
 * RunCallbacks. The tests therefore look at the state on both sides of that call.
 */
#include "engine/native/store/StoreApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/native/store/FakeStore.h"
#include "support/EngineTest.h"

namespace {

using eng::FakeStore;
using eng::StoreApi;

class StoreApiTest : public EngineTest {
protected:
    FakeStore& store() { return FakeStore::Current(); }
    void Start() {
        store().SetAvailable(true);
        ASSERT_TRUE(StoreApi::Init());
    }
};

TEST_F(StoreApiTest, UntilMadeAvailableThePlatformIsNotRunningAndAnswersFailures) {
    // Defined first, so that the refusals below cannot come from unknown names.
    store().DefineStat("wins", 4);
    store().DefineAchievement("first");
    EXPECT_FALSE(StoreApi::Init());
    EXPECT_FALSE(StoreApi::IsRunning());
    EXPECT_EQ(StoreApi::GetCurrentGameLanguage(), "");
    EXPECT_EQ(StoreApi::GetSteamID(), 0u);
    EXPECT_EQ(StoreApi::GetControllerForGamepadIndex(0), 0u);
    EXPECT_FALSE(StoreApi::ShowGamepadTextInput(0, 0, "name", 8, ""));
    EXPECT_FALSE(StoreApi::IsCloudEnabledForApp());
    EXPECT_EQ(StoreApi::GetFileCount(), 0);
    const std::string bytes = "x";
    EXPECT_EQ(StoreApi::FileWriteAsync("a.sav", bytes.data(), 1), 0u);
    EXPECT_EQ(StoreApi::FileReadAsync("a.sav", 0, 1), 0u);
    std::int32_t value = -1;
    EXPECT_FALSE(StoreApi::GetStat("wins", &value));
    // A failed read leaves the caller's variable alone.
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(StoreApi::SetAchievement("first"));
    EXPECT_FALSE(StoreApi::RequestCurrentStats());
    EXPECT_FALSE(StoreApi::StoreStats());
    EXPECT_EQ(StoreApi::GetAchievementName(0), "");
    EXPECT_FALSE(std::filesystem::exists(store().CloudFolder()));
    EXPECT_EQ(store().CallCount("Init"), 1u);
}

TEST_F(StoreApiTest, CallbacksAndAsynchronousCallsCompleteInTheNextCallbackRun) {
    Start();
    std::vector<int> received;
    const int handle = StoreApi::RegisterCallback<eng::StoreUserStatsReceived>(
        [&](const eng::StoreUserStatsReceived& d) { received.push_back(static_cast<int>(d.gameId)); });
    ASSERT_TRUE(StoreApi::RequestCurrentStats());
    EXPECT_TRUE(received.empty());
    StoreApi::RunCallbacks();
    EXPECT_EQ(received, std::vector<int>{1000});

    // Queued while the handler is registered but delivered after it is gone: what counts is who is
    // registered at the run, not at queueing.
    store().QueueCallback(eng::StoreUserStatsReceived{42, eng::StoreResult::Fail});
    StoreApi::UnregisterCallback(handle);
    StoreApi::RunCallbacks();
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(StoreApiTest, CloudFilesLiveInTheirFolderAndNamesCannotLeaveIt) {
    Start();
    const std::string text = "slot one";
    const eng::StoreApiCall write = StoreApi::FileWriteAsync("slot1.sav", text.data(), 8);
    ASSERT_NE(write, 0u);
    // Starts true, so that the false below is known to be written by the completed call.
    bool failed = true;
    EXPECT_FALSE(StoreApi::IsAPICallCompleted(write, &failed));
    StoreApi::RunCallbacks();
    ASSERT_TRUE(StoreApi::IsAPICallCompleted(write, &failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(std::filesystem::is_regular_file(store().CloudFolder() / "slot1.sav"));
    EXPECT_EQ(StoreApi::GetFileCount(), 1);
    std::int32_t size = 0;
    EXPECT_EQ(StoreApi::GetFileNameAndSize(0, &size), "slot1.sav");
    EXPECT_EQ(size, 8);

    // Offset 5 and length 3 of "slot one" are "one".
    const eng::StoreApiCall read = StoreApi::FileReadAsync("slot1.sav", 5, 3);
    std::string buffer(3, '\0');
    EXPECT_FALSE(StoreApi::FileReadAsyncComplete(read, buffer.data(), 3)) << "not completed yet";
    StoreApi::RunCallbacks();
    ASSERT_TRUE(StoreApi::FileReadAsyncComplete(read, buffer.data(), 3));
    EXPECT_EQ(buffer, "one");

    // These names are refused at once with handle 0, without waiting for a callback run: parent
    // steps, separators of either slant, a colon and the empty name.
    for (const std::string name : {"../escape.sav", "sub/slot.sav", "..", "", "a\\b", "c:d"})
        EXPECT_EQ(StoreApi::FileWriteAsync(name, text.data(), 8), 0u) << name;
    EXPECT_FALSE(std::filesystem::exists(store().CloudFolder().parent_path() / "escape.sav"));
    EXPECT_TRUE(StoreApi::FileDelete("slot1.sav"));
    EXPECT_EQ(StoreApi::GetFileCount(), 0);
}

TEST_F(StoreApiTest, StatisticsAchievementsAndTheKeyboardFollowTheScript) {
    Start();
    store().DefineStat("wins", 3);
    store().DefineAchievement("first");
    EXPECT_TRUE(StoreApi::SetStat("wins", 5));
    EXPECT_FALSE(StoreApi::SetStat("losses", 1)) << "only defined statistics exist";
    EXPECT_TRUE(StoreApi::SetAchievement("first"));
    EXPECT_EQ(StoreApi::GetAchievementName(0), "first");
    EXPECT_TRUE(StoreApi::ResetAllStats(true));
    // The reset goes to 0, not back to the 3 the statistic was defined with; passing true clears
    // achievements as well.
    EXPECT_EQ(store().StatValue("wins"), 0);
    EXPECT_EQ(store().AchievementValue("first"), false);

    store().SetKeyboardAnswer(true, "Ada");
    std::vector<std::string> dismissed;
    StoreApi::RegisterCallback<eng::StoreGamepadTextInputDismissed>(
        [&](const eng::StoreGamepadTextInputDismissed& d) {
            std::string text;
            // The submitted length leaves out the terminator: "Ada" gives 3, and the call needs
            // room for 4.
            StoreApi::GetEnteredGamepadTextInput(text, d.submittedTextLength + 1);
            dismissed.push_back(text);
        });
    ASSERT_TRUE(StoreApi::ShowGamepadTextInput(0, 0, "Name", 8, ""));
    StoreApi::RunCallbacks();
    EXPECT_EQ(dismissed, std::vector<std::string>{"Ada"});
    std::string tooSmall;
    EXPECT_FALSE(StoreApi::GetEnteredGamepadTextInput(tooSmall, 3)) << "no room for the terminator";
}

}  // namespace
