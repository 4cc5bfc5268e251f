// The title's settings window in the running game: the keys of the input script open the title's Settings
// group and the keyboard's key configuration (its tab and caption), bind E to decide and close the window;
// then the language tab opens, its value list goes from English to German, the apply key asks and the answer
// yes applies it. A second start on the same save folder finds E deciding and the game in German.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayTestProbes.h"
#include "game/core/MessageKeys.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/SelectableLabel.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/messages/FixedText.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::TitleSettingsHost;

eng::EngineConfig ConfigOn(const std::filesystem::path& folder) {
    eng::EngineConfig config = testing_support::DefaultTestConfig();
    config.persistentRoot = folder;
    return config;
}

TEST(TitleSettingsPlayTest, KeysAndLanguageChosenInTheSettingsWindowHoldAfterARestart) {
    testing_support::TempFolder folder("kestrel-title-settings");
    {
        eng::EngineHost host(ConfigOn(folder.Path()));
        const std::string text =
            boot_test::ReadText(testing_support::SourceRoot() / "apps/kestrel/input/title_settings.txt");
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 1200, warnings));
        ASSERT_TRUE(warnings.empty());
        boot_test::Boot(host);
        TitleSettingsHost* settings = nullptr;
        ASSERT_TRUE(host.RunUntil(
            [&] {
                settings = eng::FindObjectOfType<TitleSettingsHost>();
                return settings != nullptr && settings->isShown();
            },
            650))
            << "the title's settings window never opened";
        game::TitleSettingsHeader* header = settings->header.get();
        ASSERT_NE(header, nullptr) << "the sample's settings window holds a header";
        host.RunFrames(1);
        EXPECT_EQ(settings->openedCommand(), TitleSettingsHost::kKeyboardKeysCommand);
        EXPECT_EQ(settings->state(), TitleSettingsHost::kKeyboardConfig);
        EXPECT_TRUE(header->keyConfigTab->activeSelf());
        EXPECT_FALSE(header->languageTab->activeSelf());
        EXPECT_FALSE(header->displayTab->activeSelf());
        EXPECT_EQ(header->caption->text(), "Keyboard Controls");

        // E becomes decide's key; cancel closes the key configuration and the window with it.
        game::TitleMenu* title = eng::FindObjectOfType<game::TitleMenu>();
        ASSERT_TRUE(host.RunUntil([&] { return !settings->isShown(); }, 140))
            << "cancel never closed the window";
        EXPECT_EQ(title->state(), game::TitleMenu::kSettings);
        EXPECT_EQ(settings->state(), TitleSettingsHost::kIdle);
        EXPECT_EQ(play_probe::KeyboardDecideKeys(), std::vector<int>{static_cast<int>(eng::KeyCode::E)});

        // The language tab opens on its panel.
        ASSERT_TRUE(host.RunUntil([&] { return settings->isShown(); }, 120))
            << "the language tab never opened";
        host.RunFrames(1);
        EXPECT_EQ(settings->openedCommand(), TitleSettingsHost::kLanguageCommand);
        EXPECT_EQ(settings->state(), TitleSettingsHost::kLanguagePanel);
        EXPECT_TRUE(header->languageTab->activeSelf());
        EXPECT_FALSE(header->keyConfigTab->activeSelf());
        EXPECT_EQ(header->caption->text(), "Language");

        // Decide opens the value list on English, the configured language; the cursor's row is highlighted.
        ASSERT_TRUE(host.RunUntil([&] { return settings->state() == TitleSettingsHost::kLanguageList; }, 60));
        ASSERT_EQ(settings->valueRows().size(), 12u);
        ASSERT_NE(settings->currentValueRow(), nullptr);
        EXPECT_EQ(settings->currentValueRow()->gameObject()->name(), "Item 1: English");
        // Three rows down reach German; decide takes it and returns to the panel with the change pending.
        ASSERT_TRUE(
            host.RunUntil([&] { return settings->state() == TitleSettingsHost::kLanguagePanel; }, 140));
        EXPECT_TRUE(settings->changesPending());
        game::options::OptionsScreen* panel = settings->currentPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->valueIndices[game::options::OptionsScreen::kLanguage], 4);
        EXPECT_EQ(panel->valueTexts[game::options::OptionsScreen::kLanguage], "German");
        EXPECT_EQ(panel->chosenValueName, "German");

        // The apply key asks; yes applies the language, and with no scene set for the sample's panel to
        // reload the window closes.
        ASSERT_TRUE(
            host.RunUntil([&] { return settings->state() == TitleSettingsHost::kLanguageConfirm; }, 60));
        ASSERT_TRUE(panel->IsPopupOpen());
        ASSERT_TRUE(host.RunUntil([&] { return settings->state() == TitleSettingsHost::kIdle; }, 120));
        EXPECT_FALSE(panel->IsPopupOpen());
        EXPECT_FALSE(settings->isShown());
        EXPECT_EQ(game::ConfigManager::Instance().GetLanguageId(), 5);
    }
    // A new start on the same folder reads the options file the window wrote.
    eng::EngineHost again(ConfigOn(folder.Path()));
    boot_test::Boot(again);
    ASSERT_TRUE(again.RunUntil([] { return boot_test::DataReady(); }, 300));
    EXPECT_EQ(game::ConfigManager::Instance().GetLanguageId(), 5);
    EXPECT_EQ(play_probe::KeyboardDecideKeys(), std::vector<int>{static_cast<int>(eng::KeyCode::E)});
    EXPECT_EQ(game::FixedText::Get(game::MessageKeys::TitleLanguage), "Sprache");
}

// The value list by mouse: the first click on a row moves the list's cursor there and keeps the list open;
// the second click on the same row takes its value, and the apply key's yes applies it.
TEST(TitleSettingsPlayTest, TwoClicksOnAValueRowChooseItsLanguage) {
    testing_support::TempFolder folder("kestrel-title-settings-click");
    eng::EngineHost host(ConfigOn(folder.Path()));
    const std::string text =
        boot_test::ReadText(testing_support::SourceRoot() / "apps/kestrel/input/title_settings_click.txt");
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 1200, warnings));
    ASSERT_TRUE(warnings.empty());
    boot_test::Boot(host);
    TitleSettingsHost* settings = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            settings = eng::FindObjectOfType<TitleSettingsHost>();
            return settings != nullptr && settings->state() == TitleSettingsHost::kLanguageList;
        },
        900))
        << "the language row's value list never opened";
    ASSERT_EQ(settings->currentValueRow()->gameObject()->name(), "Item 1: English");

    // Frame 901: the first click moves the cursor to the sixth row; the list stays open with all its rows.
    ASSERT_TRUE(host.RunUntil([&] { return settings->valueCursor()->Index() == 5; }, 60))
        << "the click never moved the list's cursor";
    host.RunFrames(1);
    ASSERT_EQ(settings->state(), TitleSettingsHost::kLanguageList);
    ASSERT_NE(settings->currentValueRow(), nullptr);
    EXPECT_EQ(settings->currentValueRow()->gameObject()->name(), "Item 5: Spanish");
    for (const eng::Ref<game::options::SelectableLabel>& row : settings->valueRows())
        EXPECT_TRUE(row) << "a click closed the list under the window";
    EXPECT_FALSE(settings->changesPending());

    // Frame 980: the second click on the same row takes its value and returns to the panel.
    ASSERT_TRUE(host.RunUntil([&] { return settings->state() == TitleSettingsHost::kLanguagePanel; }, 120));
    EXPECT_TRUE(settings->changesPending());
    game::options::OptionsScreen* panel = settings->currentPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->valueIndices[game::options::OptionsScreen::kLanguage], 5);
    EXPECT_EQ(panel->valueTexts[game::options::OptionsScreen::kLanguage], "Spanish");

    ASSERT_TRUE(host.RunUntil([&] { return settings->state() == TitleSettingsHost::kLanguageConfirm; }, 60));
    ASSERT_TRUE(host.RunUntil([&] { return settings->state() == TitleSettingsHost::kIdle; }, 120));
    EXPECT_EQ(game::ConfigManager::Instance().GetLanguageId(), 6);
}

}  // namespace
