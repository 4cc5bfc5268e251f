// The Lantern Shrine's save point on the pointer interface (`shrine_save_pointer.txt`), on the save folder
// `shrine_door_give_up.txt` leaves: the title's Load brings back the shrine's entrance, the save point's
// event opens the save dialog in its pointer form, and clicks save into the free slot 2, write over it after
// the question, answer the question no a third time, and leave by the back button and the popup's yes. The
// play is run three times on copies of that folder: stopped after the first write, after the second, and to
// its end, so the slot's file is read as each step left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/save/SaveTimeStamp.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPointerSavePlay = "shrine_save_pointer.txt";

// The stored bytes of a slot's file under the save folder, empty when there is none.
std::string PointerSaveSlotBytes(const fs::path& saves, int slot) {
    const std::string name = game::SaveFileCodec::HashName(
        game::SaveManager::kSlotFilePrefix + std::to_string(slot) + game::SaveManager::kFileSuffix);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(saves))
        if (entry.is_regular_file() && entry.path().filename() == name) {
            std::ifstream in(entry.path(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return {};
}

// A slot's record as the game stores it (the text after its byte order mark, decrypted).
std::optional<game::SaveSlotRecord> PointerSaveSlotRecord(const std::string& bytes) {
    std::string stored = bytes;
    if (stored.starts_with("\xEF\xBB\xBF"))
        stored.erase(0, 3);
    return game::SaveSlotRecord::FromJson(game::SaveFileCodec::DecryptText(
        stored, game::StoredFileSecrets::Password(), game::StoredFileSecrets::Salt(),
        game::StoredFileSecrets::Iterations()));
}

// The play time a slot's user data holds.
std::optional<double> PointerSavePlayTime(const game::SaveSlotRecord& record) {
    std::smatch match;
    if (!std::regex_search(record.userData, match, std::regex(R"("playTime":([0-9.]+))")))
        return std::nullopt;
    return std::stod(match[1].str());
}

class ShrineSavePointerPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(play_script::Play("shrine_door_give_up.txt", Base(), out, err), game::HostRun::kSucceeded)
            << out.str() << err.str();
    }

    fs::path Base() const { return temp.Path() / "base"; }

    // The play on a copy of the base folder, to its own frames (none: the play's), with what it printed.
    fs::path PlayOnCopy(const std::string& name, const std::vector<std::string>& extra,
                        std::string& printed) {
        const fs::path saves = temp.Path() / name;
        fs::copy(Base(), saves, fs::copy_options::recursive);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(play_script::Play(kPointerSavePlay, saves, out, err, extra), game::HostRun::kSucceeded)
            << out.str() << err.str();
        printed = out.str() + err.str();
        return saves;
    }

    testing_support::TempFolder temp{"kestrel-shrine-save-pointer"};
};

TEST_F(ShrineSavePointerPlayTest, TheClicksSaveAFreeSlotWriteOverItAfterTheQuestionAndKeepItOnNo) {
    const std::string baseSlot1 = PointerSaveSlotBytes(Base(), 1);
    ASSERT_FALSE(baseSlot1.empty()) << "the give-up play saves slot 1 at the shrine's entrance";
    ASSERT_TRUE(PointerSaveSlotBytes(Base(), 2).empty()) << "slot 2 starts free";

    std::string printed;
    const fs::path whole = PlayOnCopy("whole", {}, printed);
    std::size_t at = 0;
    for (const char* line : {"[General] Load: slot 1 loaded; map 3 requested",
                             "[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
                             "[General] Event 'shrine_save_point' started",
                             "[General] Save point: the panel opens, member rows: Ada, Brann, Cela, Dorn",
                             "[General] Save point: the panel closes",
                             // The free slot is written at once, without a question.
                             "[General] Save: slot 2 saved (result 1)",
                             "[General] Save dialog: slot 2 is used; asks before writing over it",
                             "[General] Save: slot 2 saved (result 1)",
                             "[General] Save dialog: slot 2 is used; asks before writing over it",
                             "[General] Save dialog: slot 2 kept as it was; back to the slot list",
                             // The back button's popup, yes.
                             "[General] Event 'shrine_save_point' ended: end kind 0"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    EXPECT_EQ(play_script::CountOf(printed, "Save: slot 2 saved (result 1)"), 2u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "asks before writing over it"), 2u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Save: slot"), 2u) << "no other slot was written\n" << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;

    // The same play stopped after its first write (frame 1250) and after its second (frame 1550).
    std::string firstPrinted;
    const fs::path first = PlayOnCopy("first", {"--frames", "1250"}, firstPrinted);
    EXPECT_EQ(play_script::CountOf(firstPrinted, "Save: slot 2 saved (result 1)"), 1u) << firstPrinted;
    std::string secondPrinted;
    const fs::path second = PlayOnCopy("second", {"--frames", "1550"}, secondPrinted);
    EXPECT_EQ(play_script::CountOf(secondPrinted, "Save: slot 2 saved (result 1)"), 2u) << secondPrinted;
    EXPECT_EQ(play_script::CountOf(secondPrinted, "kept as it was"), 0u) << secondPrinted;

    const std::string firstBytes = PointerSaveSlotBytes(first, 2);
    const std::string secondBytes = PointerSaveSlotBytes(second, 2);
    const std::string wholeBytes = PointerSaveSlotBytes(whole, 2);
    ASSERT_FALSE(firstBytes.empty()) << "the first click wrote slot 2";
    EXPECT_NE(secondBytes, firstBytes) << "the yes wrote slot 2 again";
    EXPECT_EQ(wholeBytes, secondBytes) << "the no left slot 2 as the second write left it";
    EXPECT_EQ(PointerSaveSlotBytes(whole, 1), baseSlot1) << "slot 1 was not touched";

    const std::optional<game::SaveSlotRecord> firstRecord = PointerSaveSlotRecord(firstBytes);
    const std::optional<game::SaveSlotRecord> secondRecord = PointerSaveSlotRecord(secondBytes);
    ASSERT_TRUE(firstRecord.has_value());
    ASSERT_TRUE(secondRecord.has_value());
    // Both hold the shrine's first floor, the party standing at (10, 4) beside the save point, and a time
    // stamp of the save format.
    for (const game::SaveSlotRecord* record : {&*firstRecord, &*secondRecord}) {
        EXPECT_EQ(record->slotId, 2);
        EXPECT_NE(record->fieldLocation.find("\"mapId\":3"), std::string::npos) << record->fieldLocation;
        EXPECT_NE(record->fieldLocation.find(R"(\"Position\":{\"x\":10,\"y\":4,)"), std::string::npos)
            << record->fieldLocation;
        EXPECT_TRUE(game::SaveTimeStamp::Parse(record->timeStamp).has_value()) << record->timeStamp;
    }
    // The second write is the later save: its play time is the first's and the five seconds between the two
    // clicks (frames 1101 and 1401).
    const std::optional<double> firstTime = PointerSavePlayTime(*firstRecord);
    const std::optional<double> secondTime = PointerSavePlayTime(*secondRecord);
    ASSERT_TRUE(firstTime.has_value() && secondTime.has_value()) << secondRecord->userData.substr(0, 400);
    EXPECT_NEAR(*secondTime - *firstTime, 5.0, 0.1);
}

}  // namespace
