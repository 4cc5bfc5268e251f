#include "game/app/HostRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/PlayScriptOptions.h"
#include "game/state/save/SaveManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::HostRun;

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

std::string MenuPlayReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The field menu over the real loop: the host runs on its own save folder; a test reads and changes a slot's
// save as the game stores it.
class MenuPlayTest : public ::testing::Test {
protected:
    int Run(const std::string& script, int frames, int saveSlot) {
        out.str("");
        err.str("");
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input" / script;
        return HostRun::Main(
            {"--data", testing_support::SampleDataRoot().string(), "--saves", saves.string(), "--frames",
             std::to_string(frames), "--input", input.string(), "--save-slot", std::to_string(saveSlot)},
            out, err, testing_support::SourceRoot());
    }
    // The stored file of a slot (wherever under the save folder the game put it).
    std::filesystem::path SlotFile(int slot) const {
        const std::string name =
            game::SaveFileCodec::HashName(std::string(game::SaveManager::kSlotFilePrefix) +
                                          std::to_string(slot) + game::SaveManager::kFileSuffix);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves))
            if (entry.is_regular_file() && entry.path().filename() == name)
                return entry.path();
        return {};
    }
    // A slot's save record as text.
    std::string ReadSlot(int slot) const {
        std::string stored = MenuPlayReadBytes(SlotFile(slot));
        if (stored.starts_with(kByteOrderMark))
            stored.erase(0, 3);
        return game::SaveFileCodec::DecryptText(stored, game::StoredFileSecrets::Password(),
                                                game::StoredFileSecrets::Salt(),
                                                game::StoredFileSecrets::Iterations());
    }
    void WriteSlot(int slot, const std::string& text) const {
        const std::string stored = game::SaveFileCodec::EncryptToText(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            game::StoredFileSecrets::Password(), game::StoredFileSecrets::Salt(),
            game::StoredFileSecrets::Iterations());
        std::ofstream(SlotFile(slot), std::ios::binary) << kByteOrderMark << stored;
    }
    // The first stored character's current HP (the leader's: Ada's in the sample), however deeply the save
    // nests its texts.
    static const std::regex& FirstHp() {
        static const std::regex hp(R"((CurrentHp[\\"]*:)(\d+))");
        return hp;
    }
    static int FirstHpOf(const std::string& save) {
        std::smatch match;
        return std::regex_search(save, match, FirstHp()) ? std::stoi(match[2]) : -1;
    }
    static std::string WithFirstHp(const std::string& save, int hp) {
        std::smatch match;
        if (!std::regex_search(save, match, FirstHp()))
            return save;
        return match.prefix().str() + match[1].str() + std::to_string(hp) + match.suffix().str();
    }
    std::size_t Lines(const std::string& text) const {
        std::istringstream lines(out.str());
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::string Printed() const { return out.str() + err.str(); }

    testing_support::TempFolder root{"kestrel-menu"};
    std::filesystem::path saves = root.Path() / "saves";
    std::ostringstream out;
    std::ostringstream err;
};

// A new game saved on the field, Ada then hurt in the save (the host cannot hurt her by a battle yet); the
// script continues it, heals her with a Herb Tonic from the menu, saves in slot 1, returns to the title from
// the options page and continues again.
TEST_F(MenuPlayTest, AHerbTonicFromTheFieldMenuIsSavedInSlot1AndContinuedAfterTheTitle) {
    ASSERT_EQ(Run("title_new_game.txt", 1200, 1), HostRun::kSucceeded) << Printed();
    std::string save = ReadSlot(1);
    ASSERT_EQ(FirstHpOf(save), 120) << "the new game's Ada is unhurt";
    WriteSlot(1, WithFirstHp(save, 40));
    ASSERT_EQ(FirstHpOf(ReadSlot(1)), 40);

    ASSERT_EQ(Run("menu_tonic_save.txt", 2900, 0), HostRun::kSucceeded) << Printed();
    for (const char* line :
         {"[General] Menu: opened (1)", "[General] Menu: page 1 shown",
          "[General] Item: Herb Tonic used on Ada (HP 40 -> 90); 4 left", "[General] Menu: page 9 shown",
          "[General] Save: slot 1 saved (result 1) in the save folder '", "[General] Menu: page 7 shown",
          "[General] Options: back to the title (main state 14)",
          "[General] Main scene: title scene set current"})
        EXPECT_EQ(Lines(line), 1u) << line << "\n" << out.str();
    EXPECT_NE(out.str().find("saved (result 1) in the save folder '" + saves.string()), std::string::npos)
        << "the run's own save folder";
    // Continued twice (before the menu and after the title), each time where the save stood.
    EXPECT_EQ(Lines("[General] Load: slot 1 loaded; map 1 requested"), 2u) << out.str();
    EXPECT_EQ(Lines("[General] Field: entered map 1 (emberford) at tile (12, 14) facing 4"), 2u) << out.str();
    EXPECT_LT(out.str().find("Options: back to the title"), out.str().rfind("Load: slot 1 loaded"));
    EXPECT_EQ(Lines(", 0 exceptions;"), 1u) << Printed();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();

    // The save holds the healed member and one tonic fewer.
    const std::string saved = ReadSlot(1);
    EXPECT_EQ(FirstHpOf(saved), 90);
    std::smatch tonics;
    ASSERT_TRUE(
        std::regex_search(saved, tonics, std::regex(R"(ItemId[\\"]*:1[\\"]*,[\\"]*Count[\\"]*:(\d+))")));
    EXPECT_EQ(tonics[1].str(), "4");
}

// The pointer-driven menu's save page on a touch device (pointer_menu_save.txt): a new game saved in slot 1
// is continued, and a finger on slot 1's row asks before overwriting it; yes saves the running game there,
// the result closes and the back button leaves the menu.
TEST_F(MenuPlayTest, ThePointerSavePageAsksThenOverwritesSlot1WithTheRunningGame) {
    ASSERT_EQ(Run("title_new_game.txt", 1200, 1), HostRun::kSucceeded) << Printed();
    const std::string before = ReadSlot(1);
    ASSERT_EQ(FirstHpOf(before), 120);
    out.str("");
    err.str("");
    ASSERT_EQ(play_script::Play("pointer_menu_save.txt", saves, out, err), HostRun::kSucceeded) << Printed();
    const std::string printed = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"[General] Load: slot 1 loaded; map 1 requested", "[General] Menu: opened (1)",
          "[General] Save: slot 1 saved (result 1) in the save folder '", "[General] Menu: closed"}) {
        EXPECT_EQ(Lines(line), 1u) << line << "\n" << printed;
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    EXPECT_EQ(Lines(", 0 exceptions;"), 1u) << Printed();
    // The slot holds the continued game's save now, not the one it was continued from.
    const std::string after = ReadSlot(1);
    EXPECT_NE(after, before);
    EXPECT_EQ(FirstHpOf(after), 120);
}

}  // namespace
