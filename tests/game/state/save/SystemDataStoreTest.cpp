/*
 * Drives the shared system data store through real files in the save directory and checks what
 * survives when they are damaged, missing or cannot be written. The usual path is two saves, so
 * that the file and its previous copy differ, then damage to one or both, then a reload that
 * empties the record and reads it back. The outcome is judged by the record, by the bytes left on
 * disk and by the error lines in the console. Because the store outlives a single round, tests
 * reload or clear the state they depend on.
 */
#include "game/state/save/SystemDataStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "game/state/save/SaveManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StorageTestSupport.h"
#include "game/system/storage/StoredFileReadRoutine.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::SaveFileCodec;
using game::SystemDataStore;
using storage_test::ReadBytes;
using Counters = std::map<std::int32_t, std::int32_t>;

class SystemDataStoreTest : public EngineTest {
protected:
    static SystemDataStore& Store() { return SystemDataStore::Instance(); }
    // A restart: the record comes back only from the files.
    static void Reload() {
        Store().SetFromJson("");
        Store().Load();
    }
    static void FlipBytes(const std::string& path) {
        std::vector<std::uint8_t> bytes = ReadBytes(path);
        // The size check keeps the eight flipped bytes inside the file: with 41 bytes they are
        // indices 20 to 27. XOR with 1 changes every byte it touches, and flipping the same bytes
        // again would restore them.
        ASSERT_GT(bytes.size(), 40u);
        for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8; ++i)
            bytes[i] ^= 0x01;
        storage_test::WriteBytes(path, bytes);
    }
    static void WritePayload(const char* name, const std::string& payload) {
        // Encodes with the values from StoredFileSecrets, so the file is well formed as far as the
        // codec goes and just the payload is unsuitable.
        ASSERT_EQ(SaveFileCodec::WriteFile(
                      name, game::SaveManager::GetSaveDirectory(), SystemDataStore::kFileSuffix,
                      storage_test::Bytes(payload), game::StoredFileSecrets::Password(),
                      game::StoredFileSecrets::Salt(), game::StoredFileSecrets::Iterations()),
                  SaveFileCodec::kWritten);
    }
    // Two saves: the previous copy holds the first (counter 1 at 5, flag 7), the file the second.
    static void SaveTwice() {
        // Drops what an earlier round left in memory. Without it, a second round that starts with
        // counter 1 at 5 would add up to 10.
        Store().Load();
        Store().AddCounters({{1, 5}});
        std::vector<bool> bank(1024, false);
        bank[7] = true;
        Store().MergeFlags(bank);
        ASSERT_EQ(Store().Save(), SaveFileCodec::kWritten);
        // Counter 2 is in the newer file alone, so a reload that gives counter 1 without it must
        // have read the previous copy.
        Store().AddCounters({{2, 3}});
        ASSERT_EQ(Store().Save(), SaveFileCodec::kWritten);
    }
    // Keeps the order of the log, which is why the tests take back() as the latest error.
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const eng::LogEntry& entry : console().entries())
            if (entry.type == eng::LogType::Error)
                lines.push_back(entry.text);
        return lines;
    }
    static bool Names(const std::string& line, const std::string& path) {
        return line.find(path) != std::string::npos;
    }
};

TEST_F(SystemDataStoreTest, AShortFlagListIsPaddedSoAFullMergeWorks) {
    SystemDataStore& store = SystemDataStore::Instance();
    // The flag list is JSON text held inside a JSON string, hence the escaped quotes. It has three
    // flags, while the record must come out with 1024.
    store.SetFromJson(R"({"flagsText":"{\"items\":[true,false,true]}","countersText":"","runningTotal":4})");
    ASSERT_EQ(store.GetRecord().flags.size(), 1024u);
    EXPECT_TRUE(store.GetRecord().flags[2]);
    std::vector<bool> bank(1024, false);
    // Index 1000 lies far past the three flags given. The bank has flag 0 false while the record
    // has it true, so the merge must work as an OR rather than a copy.
    bank[1000] = true;
    store.MergeFlags(bank);
    EXPECT_TRUE(store.GetRecord().flags[1000]);
    EXPECT_TRUE(store.GetRecord().flags[0]) << "a merge never clears a flag";
    EXPECT_EQ(store.GetRecord().runningTotal, 4);
}

TEST_F(SystemDataStoreTest, SaveAndLoadRoundTripAndCountersCap) {
    SystemDataStore& store = SystemDataStore::Instance();
    store.Load();
    EXPECT_FALSE(store.HasAnyCounter());
    // Counter 1 reaches 9997 + 5 = 10002 and is held at 9999. Counter 2 is capped from 20000 on
    // its own, and adding 0 leaves it at the cap.
    store.AddCounters({{1, 9997}, {2, 20000}});
    store.AddCounters({{1, 5}, {2, 0}});
    // A counter set to 0 is still an entry: it has to come back as {3, 0}, not disappear.
    store.SetValueAndSave(3, 0);
    std::vector<bool> bank(1024, false);
    bank[7] = true;
    store.MergeFlags(bank);
    ASSERT_EQ(store.Save(), 1);

    store.SetFromJson("");
    store.Load();
    EXPECT_EQ(store.GetRecord().counters,
              (std::map<std::int32_t, std::int32_t>{{1, 9999}, {2, 9999}, {3, 0}}));
    EXPECT_TRUE(store.GetRecord().flags[7]);
    EXPECT_TRUE(store.HasAnyCounter());
    const auto cloud = SystemDataStore::FromCloudBytes(SystemDataStore::ToCloudBytes(store.GetRecord()));
    ASSERT_TRUE(cloud.has_value());
    EXPECT_EQ(cloud->counters, store.GetRecord().counters);
    EXPECT_TRUE(Errors().empty());
}

// Whatever makes the file unusable, the previous copy takes its place with an error line naming both files,
// and a file that is there is kept aside byte for byte instead of being written over by the next save.
TEST_F(SystemDataStoreTest, AFileThatDoesNotReadGivesWayToThePreviousCopy) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        bool kept;  // the file is there to be moved aside
    };
    // The cases fail at different stages: decoding the bytes, opening the file, finding a record
    // in a payload that is valid JSON but an array, and finding the file at all.
    const Case cases[] = {
        {"flipped bytes", [](const std::string& path) { FlipBytes(path); }, true},
        {"an I/O error",
         [](const std::string& path) {
             // The hook compares paths so that the previous copy can still be opened; the bytes on
             // disk stay intact.
             game::StoredFileReadRoutine::SetBeforeOpenHook([path](const std::string& opened) {
                 if (opened == path)
                     throw eng::IOException("Input/output error");
             });
         },
         true},
        {"no record", [](const std::string&) { WritePayload(SystemDataStore::kFileName, "[1,2]"); }, true},
        {"a missing file", [](const std::string& path) { fs::remove(path); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the ".damaged" file of the round before, which would otherwise push this
        // round's file to a numbered name.
        fs::remove_all(game::SaveManager::GetSaveDirectory());
        console().Clear();
        SaveTwice();
        const std::string path = SystemDataStore::FilePath();
        c.damage(path);
        // Taken after the damage but before the reload, which moves the file away.
        const std::vector<std::uint8_t> damaged = ReadBytes(path);

        Reload();
        EXPECT_EQ(Store().GetRecord().counters, (Counters{{1, 5}})) << "the copy before the last save";
        EXPECT_TRUE(Store().GetRecord().flags[7]);
        const std::vector<std::string> errors = Errors();
        ASSERT_FALSE(errors.empty());
        EXPECT_TRUE(Names(errors.back(), path)) << errors.back();
        EXPECT_TRUE(Names(errors.back(), SystemDataStore::PreviousFilePath())) << errors.back();
        EXPECT_EQ(fs::exists(path + ".damaged"), c.kept);
        if (c.kept) {
            EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
        }
        // The hook stays in place until it is cleared, and would make the second reload fail on
        // the newly written file as well.
        game::StoredFileReadRoutine::SetBeforeOpenHook(nullptr);

        // A record recovered from the previous copy must be a normal base for further play:
        // counter 1 stays at 5, counter 4 joins it, and the new file reads without an error.
        Store().AddCounters({{4, 1}});
        ASSERT_EQ(Store().Save(), SaveFileCodec::kWritten);
        console().Clear();
        Reload();
        EXPECT_EQ(Store().GetRecord().counters, (Counters{{1, 5}, {4, 1}}));
        EXPECT_TRUE(Errors().empty());
        if (c.kept) {
            EXPECT_EQ(ReadBytes(path + ".damaged"), damaged) << "the next save leaves the damaged file alone";
        }
    }
}

TEST_F(SystemDataStoreTest, WhenNeitherReadsBothAreMovedAsideAndTheStoreStartsAfresh) {
    SaveTwice();
    const std::string path = SystemDataStore::FilePath();
    const std::string previous = SystemDataStore::PreviousFilePath();
    FlipBytes(path);
    FlipBytes(previous);
    const std::vector<std::uint8_t> damaged = ReadBytes(path);
    const std::vector<std::uint8_t> damagedPrevious = ReadBytes(previous);

    Reload();
    EXPECT_TRUE(Store().GetRecord().counters.empty());
    EXPECT_EQ(Store().GetRecord().flags, std::vector<bool>(1024, false));
    const std::vector<std::string> errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(Names(errors.back(), path)) << errors.back();
    EXPECT_TRUE(Names(errors.back(), path + ".damaged")) << errors.back();
    EXPECT_NE(errors.back().find("starts afresh"), std::string::npos) << errors.back();
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    EXPECT_EQ(ReadBytes(previous + ".damaged"), damagedPrevious);

    // Starting afresh writes new files and keeps the damaged ones; damaged again, a second pair goes aside.
    ASSERT_EQ(Store().Save(), SaveFileCodec::kWritten);
    // The second save gives the new file its previous copy, which must exist before it can be
    // damaged below.
    ASSERT_EQ(Store().Save(), SaveFileCodec::kWritten);
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    FlipBytes(path);
    FlipBytes(previous);
    Reload();
    // The plain ".damaged" names are still taken by the first pair, so numbering goes on at 2.
    EXPECT_TRUE(fs::exists(path + ".damaged-2"));
    EXPECT_TRUE(fs::exists(previous + ".damaged-2"));
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
}

// Tests run as root, which permissions do not stop; a folder where the write's temporary file must go makes
// it fail instead.
TEST_F(SystemDataStoreTest, AFailedWriteOfThePreviousCopyLeavesTheFileAsItWas) {
    SaveTwice();
    const std::string path = SystemDataStore::FilePath();
    const std::vector<std::uint8_t> before = ReadBytes(path);
    // The inner folder keeps the ".tmp" folder from being empty, so a plain remove cannot clear it
    // out of the way either.
    fs::create_directories(SystemDataStore::PreviousFilePath() + ".tmp/inside");
    Store().AddCounters({{9, 9}});
    EXPECT_EQ(Store().Save(), SaveFileCodec::kWriteFailed);
    // The previous copy is written before the file itself, so a failure there ends the save with
    // the file untouched.
    EXPECT_EQ(ReadBytes(path), before);
    const std::vector<std::string> errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(Names(errors.back(), SystemDataStore::PreviousFilePath())) << errors.back();
}

// A damaged file that cannot be moved aside is never written over: the previous copy is used, and every
// write fails until a later read gets the damaged file out of the way.
TEST_F(SystemDataStoreTest, ADamagedFileThatCannotBeMovedAsideStopsTheWrites) {
    SaveTwice();
    const std::string path = SystemDataStore::FilePath();
    FlipBytes(path);
    const std::vector<std::uint8_t> damaged = ReadBytes(path);
    // Every name beside it is taken.
    std::ofstream(path + ".damaged").put('x');
    // Together with the plain name this takes 1000 names, suffixes 2 to 1000 included.
    for (int n = 2; n <= 1000; ++n)
        std::ofstream(path + ".damaged-" + std::to_string(n)).put('x');

    Reload();
    EXPECT_EQ(Store().GetRecord().counters, (Counters{{1, 5}}));
    Store().AddCounters({{4, 1}});
    EXPECT_EQ(Store().Save(), SaveFileCodec::kWriteFailed);
    EXPECT_EQ(ReadBytes(path), damaged);
    const std::vector<std::string> errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(Names(errors.back(), path)) << errors.back();

    // One free name is enough for the next read to move the damaged file, after which saving works
    // again.
    fs::remove(path + ".damaged");
    Reload();
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    // The earlier addition was never written and the reload discarded it, so it is made again.
    Store().AddCounters({{4, 1}});
    EXPECT_EQ(Store().Save(), SaveFileCodec::kWritten);
}

}  // namespace
