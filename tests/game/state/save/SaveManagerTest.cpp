/*
 * Drives SaveManager against real files: saving slots, reading them back, refusing damaged ones
 * and picking the newest to continue from. Fixture tests start from a fixed clock, cleared user
 * data and a fresh LoadAll; a save updates the slot list and index in memory, and ForgetInMemory
 * rebuilds them from disk. SaveToSlot gives a result code and also tells its callback, while
 * loading is a routine that Run has to step. Slot n is element n - 1 of GetSlots(), but GetIndex()
 * is keyed by n itself. The last test covers the time stamps that saves carry.
 */
#include "game/state/save/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/MainThreadContext.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/SystemClock.h"
#include "game/state/save/SaveTimeStamp.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::SaveFileCodec;
using game::SaveManager;
using game::SaveSlotRecord;

class SaveManagerTest : public EngineTest {
protected:
    // Draining after each step lets work queued for the main thread finish, which the routine may
    // be waiting for. The limit keeps a routine that never ends from hanging the whole run.
    static void Run(eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    static SaveManager& Manager() { return SaveManager::Instance(); }
    // Rebuilds the path the manager uses: prefix, number and suffix are hashed together as one
    // name. The parts are joined as plain strings, so the directory has to bring its own trailing
    // separator.
    static fs::path SlotPath(int slot) {
        return SaveManager::GetSaveDirectory() +
               SaveFileCodec::HashName(std::string(SaveManager::kSlotFilePrefix) + std::to_string(slot) +
                                       SaveManager::kFileSuffix);
    }
    // Only the hour varies; minutes and seconds stay at 7 and 9. Saves made under the same hour
    // therefore carry equal stamps.
    static void At(int hour) {
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2024, 3, 5, hour, 7, 9));
    }
    static void ForgetInMemory() {
        // A restart: the slots come back only from the files.
        Run(Manager().LoadAll());
    }

    // Whether one error line holds every one of the texts.
    bool ErrorNames(const std::vector<std::string>& texts) {
        for (const eng::LogEntry& entry : console().entries()) {
            if (entry.type != eng::LogType::Error)
                continue;
            // All the texts have to meet in a single error line; matches spread over several lines
            // do not count.
            bool all = true;
            for (const std::string& text : texts)
                all = all && entry.text.find(text) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }

    void SetUp() override {
        // The clock is fixed before anything else runs, so a save without a further At() is
        // stamped 10:07:09. LoadAll then builds the slot list that the tests index into.
        At(10);
        game::UserDataManager::Instance().Clear();
        Run(Manager().LoadAll());
    }
};

TEST_F(SaveManagerTest, SaveThenLoadGivesBackEveryStoredField) {
    auto& user = game::UserDataManager::Instance();
    user.SetMoney(1234);
    user.SetPlayTime(3600.5);
    user.SetLocationKeyA("area.forest");
    game::ScriptVariables::SetBit(game::ScriptVariables::Instance().FlagsA, 5, 1, 1);

    bool reported = false;
    ASSERT_EQ(Manager().SaveToSlot(
                  7, [&](bool ok) { reported = ok; }, false),
              SaveFileCodec::kWritten);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(fs::is_regular_file(SlotPath(7))) << "the slot file is at its hashed name";
    // A copy, not a reference: the reload below rebuilds the slot list.
    const SaveSlotRecord saved = Manager().GetSlots()[6];
    EXPECT_EQ(Manager().GetRecentSlot(), 7);
    // The script bit shows up in the system record at 256 + 5 = 261, inside the second block of
    // 256 flags.
    EXPECT_TRUE(game::SystemDataStore::Instance().GetRecord().flags[256 + 5])
        << "bank A flags reach the system data";

    ForgetInMemory();
    // The slot list has 20 places while the index has 22 keys, so the two must not be walked with
    // the same bounds.
    ASSERT_EQ(Manager().GetSlots().size(), 20u);
    const SaveSlotRecord& loaded = Manager().GetSlots()[6];
    EXPECT_TRUE(loaded.isValid);
    EXPECT_EQ(loaded.ToJson(), saved.ToJson()) << "every stored field comes back";
    EXPECT_EQ(loaded.userData, user.ToJson(false));
    EXPECT_EQ(loaded.scriptVariables, game::ScriptVariables::Instance().ToJson());
    EXPECT_EQ(loaded.playTime, 3600.5);
    EXPECT_EQ(loaded.locationKeyA, "area.forest");
    EXPECT_EQ(loaded.timeStamp, "2024-03-05T10:07:09");
    EXPECT_EQ(loaded.thumbnail, SaveManager::BlankThumbnail());
    EXPECT_TRUE(Manager().GetIndex().at(7));
    EXPECT_FALSE(Manager().GetIndex().at(8));
    EXPECT_EQ(Manager().GetIndex().size(), 22u);
    // A slot never saved still has a record carrying its own number, so isValid, not slotId, tells
    // whether it is used.
    EXPECT_FALSE(Manager().GetSlots()[5].isValid);
    EXPECT_EQ(Manager().GetSlots()[5].slotId, 6);
    EXPECT_TRUE(Manager().HasAnySave());
}

TEST_F(SaveManagerTest, AFailedWriteLeavesTheSlotUnusedAndReportsFailure) {
    // A folder takes the place of the slot file. The entry inside keeps it from being removed as
    // an empty folder could be.
    fs::create_directories(SlotPath(4) / "blocker");
    // Starts at the opposite of the expected value, so the test also fails if the callback is
    // never called. Other tests here do the same.
    bool reported = true;
    EXPECT_EQ(Manager().SaveToSlot(
                  4, [&](bool ok) { reported = ok; }, false),
              SaveFileCodec::kWriteFailed);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(Manager().GetIndex().at(4));
    EXPECT_FALSE(Manager().GetSlots()[3].isValid);
    // Recent slot 0 means that no slot has been saved; real slots start at 1.
    EXPECT_EQ(Manager().GetRecentSlot(), 0);
    EXPECT_FALSE(Manager().HasAnySave());
}

TEST_F(SaveManagerTest, NotEnoughFreeSpaceTouchesNoFile) {
    // With no space reported, the save has to stop before it opens a file, and it gives a code
    // different from a failed write.
    eng::DiskUtilsNative::SetAvailableOverride(0);
    bool reported = true;
    EXPECT_EQ(Manager().SaveToSlot(
                  2, [&](bool ok) { reported = ok; }, false),
              SaveFileCodec::kNotEnoughSpace);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(fs::exists(SlotPath(2)));
    EXPECT_FALSE(Manager().GetIndex().at(2));
}

// A slot whose file is there but does not read is not an empty slot: the list shows it as unreadable, the
// error names the slot and its file, and loading it fails without touching the game.
TEST_F(SaveManagerTest, ADamagedSlotShowsAsUnreadableAndLeavesTheOthers) {
    ASSERT_EQ(Manager().SaveToSlot(1, nullptr, false), 1);
    ASSERT_EQ(Manager().SaveToSlot(2, nullptr, false), 1);
    // Half of the file stays, so it exists but cannot be read. Deleting it would make the slot
    // merely empty, which is a different state.
    const auto size = fs::file_size(SlotPath(2));
    fs::resize_file(SlotPath(2), size / 2);
    console().Clear();
    ForgetInMemory();
    EXPECT_TRUE(Manager().GetSlots()[0].isValid);
    EXPECT_FALSE(Manager().GetSlots()[1].isValid);
    EXPECT_TRUE(Manager().GetSlots()[1].IsUnreadable());
    EXPECT_EQ(Manager().GetSlots()[1].slotId, 2);
    EXPECT_FALSE(Manager().GetSlots()[2].IsUnreadable()) << "a slot never saved is empty, not unreadable";
    EXPECT_TRUE(ErrorNames({"slot 2", SlotPath(2).string()}));

    // 55 marks the running game: a load that put in anything before refusing the slot would
    // overwrite it.
    game::UserDataManager::Instance().SetMoney(55);
    bool loaded = true;
    Run(Manager().LoadGame(2, [&](bool ok) { loaded = ok; }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 55);
}

// The field location is read with the rest before anything changes, and put in only when all of it read.
TEST_F(SaveManagerTest, AFieldLocationThatDoesNotReadRefusesTheSlot) {
    std::string place = "harbour";
    std::string applied;
    auto& hooks = Manager().Hooks();
    // place is captured by reference, so changing it between the saves gives each slot a different
    // location text.
    hooks.fieldLocationToJson = [&](bool) { return place; };
    // Reading and applying are separate steps: the hook either throws or returns a function that
    // puts the location in later. LoadAll also uses the hook to judge a slot, so the hook itself
    // must change nothing. The returned function copies text, because it runs after the hook's
    // reference argument may be gone.
    hooks.readFieldLocation = [&](const std::string& text) -> std::function<void()> {
        if (text == "nowhere")
            throw eng::FormatException("no such place");
        return [&applied, text] { applied = text; };
    };
    hooks.readUserData = [](const std::string&, bool) -> eng::Routine {
        // 777 shows whether the user data step ran: it must not for slot 2, and must for slot 1.
        game::UserDataManager::Instance().SetMoney(777);
        co_return;
    };
    ASSERT_EQ(Manager().SaveToSlot(1, nullptr, false), 1);
    place = "nowhere";
    ASSERT_EQ(Manager().SaveToSlot(2, nullptr, false), 1);
    ForgetInMemory();
    EXPECT_TRUE(Manager().GetSlots()[0].isValid);
    EXPECT_TRUE(Manager().GetSlots()[1].IsUnreadable());

    bool loaded = true;
    Run(Manager().LoadGame(2, [&](bool ok) { loaded = ok; }));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(ErrorNames({"slot 2", "field location", "no such place"}));
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 0) << "the user data was not put in";
    // Still empty although the slots have been read: only a load that succeeds may call the
    // returned function.
    EXPECT_EQ(applied, "");

    Run(Manager().LoadGame(1, [&](bool ok) { loaded = ok; }));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(applied, "harbour");
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 777);
}

// Every failure point of the system data write fails the save; the slot itself is written and listed.
TEST_F(SaveManagerTest, AFailedSystemDataWriteFailsTheSave) {
    const fs::path system = game::SystemDataStore::FilePath();
    // The first blocker is a folder in place of the temporary file, the second a folder in place
    // of the finished one, so both writing and replacing are made to fail.
    for (const fs::path& blocker : {fs::path(system.string() + ".tmp") / "inside", system / "inside"}) {
        SCOPED_TRACE(blocker.string());
        fs::create_directories(blocker);
        bool reported = true;
        EXPECT_EQ(Manager().SaveToSlot(
                      3, [&](bool ok) { reported = ok; }, false),
                  SaveFileCodec::kWriteFailed);
        EXPECT_FALSE(reported);
        EXPECT_TRUE(ErrorNames({"Slot 3", "system data"}));
        EXPECT_TRUE(Manager().GetSlots()[2].isValid) << "the slot file is written all the same";
        EXPECT_TRUE(Manager().GetIndex().at(3));
        // Removes the blocking folder itself, not just its content, so the next round meets only
        // its own blocker.
        fs::remove_all(blocker.parent_path());
        // Without this, the error line of the first round would satisfy the check in the second.
        console().Clear();
    }
    // With the blockers gone the same save succeeds, so the earlier failures left nothing behind
    // that stops it.
    EXPECT_EQ(Manager().SaveToSlot(3, nullptr, false), SaveFileCodec::kWritten);
}

TEST_F(SaveManagerTest, ContinuePicksTheNewestSlotAndFailsWithNone) {
    // With nothing saved there is no value at all, unlike the empty record given when the only
    // save is excluded.
    EXPECT_FALSE(Manager().GetLatestSlot(false, false).has_value());
    EXPECT_FALSE(Manager().ContinueLatest()) << "no slot is a failure, not a success";

    // The hours 9, 11 and 10 go to slot 5, slot 2 and special slot A in turn, so neither the last
    // write nor the slot number decides: slot 2 wins by its stamp.
    At(9);
    ASSERT_EQ(Manager().SaveToSlot(5, nullptr, false), 1);
    At(11);
    ASSERT_EQ(Manager().SaveToSlot(2, nullptr, false), 1);
    At(10);
    ASSERT_EQ(Manager().SaveToSlot(SaveManager::kSpecialSlotA, nullptr, false), 1);
    EXPECT_EQ(Manager().GetLatestSlot(false, false)->slotId, 2);

    // Same second: list order first.
    ASSERT_EQ(Manager().SaveToSlot(3, nullptr, false), 1);
    ASSERT_EQ(Manager().SaveToSlot(SaveManager::kSpecialSlotB, nullptr, false), 1);
    At(12);
    ASSERT_EQ(Manager().SaveToSlot(SaveManager::kSpecialSlotB, nullptr, false), 1);
    EXPECT_EQ(Manager().GetLatestSlot(false, false)->slotId, SaveManager::kSpecialSlotB);
    // The second argument leaves out special slot B, stamped at 12, so slot 2 from 11 is the
    // newest again.
    EXPECT_EQ(Manager().GetLatestSlot(false, true)->slotId, 2);

    bool restored = false;
    // The routine reaches restored through the lambda's captures, which live in the closure and
    // not in the coroutine. The closure therefore has to outlive the routine, which it does while
    // stored in the hook.
    Manager().Hooks().readUserData = [&](const std::string&, bool) -> eng::Routine {
        restored = true;
        co_return;
    };
    // Unlike LoadGame, this is not stepped through Run: restored is already set when the call
    // returns.
    EXPECT_TRUE(Manager().ContinueLatest());
    EXPECT_TRUE(restored);
}

TEST_F(SaveManagerTest, OnlySlot21SavedAndExcludedGivesAnEmptyRecord) {
    ASSERT_EQ(Manager().SaveToSlot(SaveManager::kSpecialSlotA, nullptr, false), 1);
    // A save exists but is excluded, so the optional holds a value whose record is empty. Callers
    // have to check isValid as well as has_value().
    const auto latest = Manager().GetLatestSlot(true, false);
    ASSERT_TRUE(latest.has_value());
    EXPECT_FALSE(latest->isValid);
    EXPECT_EQ(latest->slotId, 0);
}

TEST_F(SaveManagerTest, AStampInTheOlderFormStillCompetes) {
    ASSERT_EQ(Manager().SaveToSlot(1, nullptr, false), 1);
    SaveSlotRecord old = Manager().GetSlots()[0];
    old.slotId = 4;
    // This reads as 23:30 on the same day that slot 1 was stamped 10:07:09, so slot 4 is the newer
    // one once both forms are compared as times.
    old.timeStamp = "3/5/2024 11:30:00 PM";
    ASSERT_EQ(Manager().WriteSlotRecord(0, old), 1);
    ForgetInMemory();
    EXPECT_EQ(Manager().GetLatestSlot(false, false)->slotId, 4);
}

TEST(SaveTimeStampTest, FixedFormAndOlderFormsRead) {
    const eng::DateTime time(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(game::SaveTimeStamp::Format(time), "2024-03-05T14:07:09");
    struct Case {
        const char* text;
        std::optional<eng::DateTime> expected;
    };
    // The slash forms put the month first, so 3/5 is 5 March, and 12:00:00 AM is midnight, not
    // noon. Without AM or PM the hour is taken on the 24-hour clock. The dotted form is refused,
    // and 30 February gives no value instead of rolling over into March.
    const Case cases[] = {
        {"2024-03-05T14:07:09", time},
        {"3/5/2024 2:07:09 PM", time},
        {"3/5/2024 12:00:00 AM", eng::DateTime(2024, 3, 5)},
        {"3/5/2024 14:07:09", time},
        {"05.03.2024 14:07:09", std::nullopt},
        {"2/30/2024 1:00:00 PM", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::SaveTimeStamp::Parse(c.text), c.expected) << c.text;
}

}  // namespace
