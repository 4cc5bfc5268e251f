/*
 * Checks how the settings in ConfigManager are written to the options file and read back,
 * including missing, unwritable and edited files. Tests set values on the shared ConfigManager,
 * let OptionsFile turn them into JSON with BuildJson or Save, and bring them back with Load or
 * Apply. Load reads the file, while Apply takes the text directly, which lets a test feed edited
 * content without a file. Where log lines are checked, the console is cleared just before the step
 * that writes them.
 */
#include "game/state/save/OptionsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Console.h"
#include "engine/platform/Screen.h"
#include "game/state/save/SaveManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/storage/SaveFileCodec.h"
#include "support/EngineTest.h"

namespace {

using game::ActionId;
using game::ConfigManager;
using game::OptionsFile;

class OptionsFileTest : public EngineTest {};

TEST_F(OptionsFileTest, AMissingFileGivesTheDefaults) {
    OptionsFile::Instance().Load();
    ConfigManager& config = ConfigManager::Instance();
    EXPECT_EQ(config.KeyBindings().size(), game::KeyBindingSetup::DefaultKeyTable().size());
    EXPECT_EQ(config.ExtraBindings().size(), 2u);
    ASSERT_EQ(config.DeviceKeyCodes().size(), 5u);
    // No default layout may hold the code 999; the kind is printed to show which device's layout
    // does.
    for (const auto& [kind, layout] : config.DeviceKeyCodes())
        for (const auto& [action, code] : layout)
            EXPECT_NE(code, 999) << "kind " << kind;
}

TEST_F(OptionsFileTest, SaveThenLoadRestoresEverySetting) {
    // 1280x720 has to be among the offered sizes, because loading replaces a size the screen does
    // not offer with the current one.
    eng::Screen::SetDisplay(1920, 1080, {{1280, 720, 60}, {1920, 1080, 60}});
    ConfigManager& config = ConfigManager::Instance();
    config.SetLanguageId(5);
    config.SetDisplayMode(ConfigManager::kFullScreenWindow);
    config.SetCurrentResolution({1280, 720, 60});
    // The switches alternate, so two neighbours swapped on the way would show. They appear as 1010
    // in the summary line below.
    config.SetSwitch4(true);
    config.SetSwitch5(false);
    config.SetSwitch6(true);
    config.SetSwitch7(false);
    config.KeyBindings() = game::KeyBindingSetup::DefaultKeyTable();
    // One list mixes a key and a named virtual source, so both forms and their order have to
    // survive the trip.
    config.KeyBindings()[ActionId::Decide] =
        game::MakeBindingList({game::KeyBinding(32, 0), game::VirtualBinding("Horizontal", 1, 1)});
    config.ExtraBindings() = game::KeyBindingSetup::DefaultMouseTable();
    // One layout with two codes stands in for the five default kinds. After loading there must
    // still be one, so defaults may fill in only when the saved codes are empty.
    config.DeviceKeyCodes() = {{1, {{ActionId::Decide, 331}, {ActionId::Cancel, 330}}}};
    const std::string before = OptionsFile::Instance().BuildJson();
    ASSERT_EQ(OptionsFile::Instance().Save(), 1);

    config.SetLanguageId(2);
    config.SetDisplayMode(0);
    config.SetSwitch4(false);
    // The bindings and device codes are emptied, so whatever is there after Load came from the
    // file.
    config.KeyBindings().clear();
    config.DeviceKeyCodes().clear();
    console().Clear();
    OptionsFile::Instance().Load();
    EXPECT_EQ(OptionsFile::Instance().BuildJson(), before) << "every field, switch and binding comes back";
    ASSERT_EQ(console().entries().size(), 1u) << "one summary line, not one per value";
    // The 2 is kFullScreenWindow, set above. The key binding count is taken from the config, so a
    // change to the default table does not break this text.
    EXPECT_EQ(console().entries().front().text,
              "Options: language 5, display mode 2, 1280x720, " +
                  std::to_string(config.KeyBindings().size()) +
                  " key bindings, 2 extra bindings, 1 pad layouts (2 codes), switches 4-7: 1010");
    EXPECT_EQ(config.GetLanguageId(), 5);
    EXPECT_EQ(config.GetCurrentResolution(), (eng::Resolution{1280, 720, 60}));
    EXPECT_EQ(config.KeyBindings()[ActionId::Decide]->at(1).sourceName, "Horizontal");
}

// A save folder that cannot be made (a file stands in its place): the failure is an error line naming the
// caller and the code, and the settings in memory are kept.
TEST_F(OptionsFileTest, AFailedWriteIsLoggedWithItsCodeAndKeepsTheSettings) {
    // Trailing slashes have to go: parent_path() of "a/saves/" is "a/saves", not "a", and a path
    // ending in a slash cannot be opened as a file.
    std::string saves = game::SaveManager::GetSaveDirectory();
    while (!saves.empty() && saves.back() == '/')
        saves.pop_back();
    const std::filesystem::path folder = saves;
    // A folder left here would keep the file below from being created, so it is removed first and
    // only its parent is made again.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    // The temporary stream closes at the end of this statement, so the blocking file is on disk
    // before the save starts.
    std::ofstream(folder) << "not a folder";
    ConfigManager::Instance().SetLanguageId(5);
    console().Clear();
    EXPECT_EQ(OptionsFile::Instance().SaveReported("Keys"), game::SaveFileCodec::kWriteFailed);
    bool logged = false;
    for (const auto& entry : console().entries())
        logged = logged ||
                 (entry.type == eng::LogType::Error &&
                  entry.text.find("Keys: the options file was not written (code -1)") != std::string::npos);
    EXPECT_TRUE(logged);
    EXPECT_EQ(ConfigManager::Instance().GetLanguageId(), 5);
}

// An edited file: a display mode outside the three, a size the screen does not offer, an action the game does
// not have and a key that is none. Each is named in an error line and replaced (the window, the current size)
// or left out; the rest of the file still holds.
TEST_F(OptionsFileTest, WhatAnEditedFileNamesThatTheGameDoesNotHaveIsReplacedOrLeftOutWithAnErrorLine) {
    eng::Screen::SetDisplay(1920, 1080, {{1280, 720, 60}, {1920, 1080, 60}});
    ConfigManager& config = ConfigManager::Instance();
    // The setters keep 5 and 1234x567 as given, which lets BuildJson produce the edited text. The
    // checking happens in Apply.
    config.SetDisplayMode(5);
    config.SetCurrentResolution({1234, 567, 60});
    config.KeyBindings() = game::KeyBindingSetup::DefaultKeyTable();
    // The unusable key stands first, so the test shows that only it is dropped and 32 moves to the
    // front, instead of the whole list being lost.
    config.KeyBindings()[ActionId::Decide] =
        game::MakeBindingList({game::KeyBinding(99999, 0), game::KeyBinding(32, 0)});
    // Key 32 is usable, so the unknown action alone is the reason this binding is left out.
    config.KeyBindings()[static_cast<ActionId>(77)] = game::MakeBindingList({game::KeyBinding(32, 0)});
    const std::string edited = OptionsFile::Instance().BuildJson();
    console().Clear();
    OptionsFile::Instance().Apply(edited);
    EXPECT_EQ(config.GetDisplayMode(), ConfigManager::kWindowed);
    EXPECT_EQ(config.GetCurrentResolution(), eng::Screen::currentResolution());
    EXPECT_EQ(config.KeyBindings().count(static_cast<ActionId>(77)), 0u);
    ASSERT_EQ(config.KeyBindings()[ActionId::Decide]->size(), 1u);
    EXPECT_EQ(config.KeyBindings()[ActionId::Decide]->front().keyCode, 32);
    // Exactly one error line per problem: neither silence nor a repeated report passes.
    for (const char* named : {"display mode 5", "size 1234x567", "action 77", "key 99999"})
        EXPECT_EQ(console().Count(eng::LogType::Error, named), 1u) << named;
}

TEST_F(OptionsFileTest, OnlyOneTurnsASwitchOnAndLanguageZeroKeepsTheLanguage) {
    ConfigManager& config = ConfigManager::Instance();
    config.SetLanguageId(3);
    // Switch4 holds 2 to show that only the value 1 counts as on, not every non-zero number.
    // Language 0 leaves the 3 set above in place.
    OptionsFile::Instance().Apply(R"({"LanguageId":0,"Switch4":2,"Switch5":1,"Switch6":0,"Switch7":1})");
    EXPECT_EQ(config.GetLanguageId(), 3);
    EXPECT_FALSE(config.GetSwitch4());
    EXPECT_TRUE(config.GetSwitch5());
    EXPECT_TRUE(config.GetSwitch7());
    EXPECT_EQ(config.DeviceKeyCodes().size(), 5u) << "empty device codes take every kind's defaults";
}

}  // namespace
