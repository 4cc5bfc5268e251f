#include "game/app/HostRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/PlayScriptOptions.h"
#include "game/app/SavedSlotText.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::HostRun;

// The pointer-driven menu's options page over the real loop, on a save folder of the test's own.
class PointerOptionsPlayTest : public ::testing::Test {
protected:
    std::string ReadSlot(int slot) const { return play_script::SavedSlotText(saves, slot); }
    // A setting of the saved settings block, however deeply the save nests its texts.
    static std::string Setting(const std::string& save, const std::string& name) {
        std::smatch match;
        const std::regex value("[\\\\\"]" + name + R"([\\"]*:([a-z0-9.]+))");
        return std::regex_search(save, match, value) ? match[1].str() : "<missing>";
    }
    std::string Printed() const { return out.str() + err.str(); }

    testing_support::TempFolder root{"kestrel-pointer-options"};
    std::filesystem::path saves = root.Path() / "saves";
    std::ostringstream out;
    std::ostringstream err;
};

// New Game, then on the options page's first tab cursor memory on, message speed one step faster and the
// next setting's left side, then a save in slot 1; continuing that save and saving it again keeps all three
// (the load brought them back into the running game's record).
TEST_F(PointerOptionsPlayTest, ThreeSettingsChangedOnTheOptionsPageAreSavedAndComeBackWithTheLoad) {
    ASSERT_EQ(play_script::Play("pointer_menu_options.txt", saves, out, err), HostRun::kSucceeded)
        << Printed();
    EXPECT_NE(out.str().find("[General] Save: slot 1 saved (result 1)"), std::string::npos) << Printed();
    EXPECT_NE(out.str().find(", 0 exceptions;"), std::string::npos) << Printed();
    std::string save = ReadSlot(1);
    ASSERT_FALSE(save.empty()) << Printed();
    EXPECT_EQ(Setting(save, "SwitchA"), "true");
    EXPECT_EQ(Setting(save, "OptionE"), "3");
    EXPECT_EQ(Setting(save, "OptionF"), "0");

    out.str("");
    err.str("");
    ASSERT_EQ(play_script::Play("pointer_menu_save.txt", saves, out, err), HostRun::kSucceeded) << Printed();
    ASSERT_NE(out.str().find("[General] Load: slot 1 loaded; map 1 requested"), std::string::npos)
        << Printed();
    save = ReadSlot(1);
    EXPECT_EQ(Setting(save, "SwitchA"), "true");
    EXPECT_EQ(Setting(save, "OptionE"), "3");
    EXPECT_EQ(Setting(save, "OptionF"), "0");
}

// New Game, then on the options page's first tab the battle mode's second button, the battle speed two steps
// faster and the effect speed one step slower, then a save in slot 1: the save holds the battle mode's choice
// (2) with its flag off, the battle speed step (4) the next battle takes its factor from, and the effect
// speed step (1).
TEST_F(PointerOptionsPlayTest, TheBattleRowsOfTheOptionsPageAreSavedWithTheGame) {
    ASSERT_EQ(play_script::Play("pointer_menu_battle_options.txt", saves, out, err), HostRun::kSucceeded)
        << Printed();
    EXPECT_NE(out.str().find("[General] Save: slot 1 saved (result 1)"), std::string::npos) << Printed();
    EXPECT_NE(out.str().find(", 0 exceptions;"), std::string::npos) << Printed();
    const std::string save = ReadSlot(1);
    ASSERT_FALSE(save.empty()) << Printed();
    EXPECT_EQ(Setting(save, "OptionA"), "2");
    EXPECT_EQ(Setting(save, "OptionB"), "0");
    EXPECT_EQ(Setting(save, "OptionC"), "4");
    EXPECT_EQ(Setting(save, "OptionD"), "1");
    EXPECT_EQ(Setting(save, "OptionE"), "2") << "the message speed is left as it was";
}

}  // namespace
