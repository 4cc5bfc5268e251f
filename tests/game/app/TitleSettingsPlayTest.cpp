// The title's settings window in the running game: the keys of the input script open the title's Settings
// group, the keyboard's key configuration (its tab and caption alone), cancel closes it back to the Settings
// group, and the language command opens the language tab with its caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "support/EngineTest.h"

namespace {

class TitleSettingsPlayTest : public EngineTest {};

TEST_F(TitleSettingsPlayTest, TheSettingsCommandsOpenTheirTabsWithTheirCaptions) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/title_settings.txt";
    const std::string text = boot_test::ReadText(path);
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 900, warnings));
    boot_test::Boot(host);
    game::TitleSettingsHost* settings = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            settings = eng::FindObjectOfType<game::TitleSettingsHost>();
            return settings != nullptr && settings->isShown();
        },
        650))
        << "the title's settings window never opened";
    game::TitleSettingsHeader* header = settings->header.get();
    ASSERT_NE(header, nullptr) << "the sample's settings window holds a header";
    Frames(1);
    EXPECT_EQ(settings->openedCommand(), game::TitleSettingsHost::kKeyboardKeysCommand);
    EXPECT_TRUE(header->keyConfigTab->activeSelf());
    EXPECT_FALSE(header->languageTab->activeSelf());
    EXPECT_FALSE(header->displayTab->activeSelf());
    EXPECT_TRUE(header->caption->gameObject()->activeSelf());
    EXPECT_EQ(header->caption->text(), "Keyboard Controls");

    game::TitleMenu* title = eng::FindObjectOfType<game::TitleMenu>();
    ASSERT_TRUE(host.RunUntil([&] { return !settings->isShown(); }, 120)) << "cancel never closed the window";
    EXPECT_EQ(title->state(), game::TitleMenu::kSettings);

    ASSERT_TRUE(host.RunUntil([&] { return settings->isShown(); }, 120)) << "the language tab never opened";
    Frames(1);
    EXPECT_EQ(settings->openedCommand(), game::TitleSettingsHost::kLanguageCommand);
    EXPECT_TRUE(header->languageTab->activeSelf());
    EXPECT_FALSE(header->keyConfigTab->activeSelf());
    EXPECT_FALSE(header->displayTab->activeSelf());
    EXPECT_EQ(header->caption->text(), "Language");

    ASSERT_TRUE(host.RunUntil([&] { return !settings->isShown(); }, 120));
    EXPECT_EQ(title->state(), game::TitleMenu::kSettings);
}

}  // namespace
