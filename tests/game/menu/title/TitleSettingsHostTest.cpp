// The title's settings window's header: each Settings command shows its own tab alone with its caption, any
// other command an empty caption, and the header starts with everything hidden but the caption.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

class TitleSettingsHostTest : public EngineTest {
protected:
    TitleSettingsHostTest() {
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitlePadKeys), "Pad");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitleKeyboardKeys), "Keyboard");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitleLanguage), "Language");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::TitleDisplay), "Display");
        eng::GameObject* root = eng::GameObject::CreateUI("Settings");
        host = root->AddComponent<game::TitleSettingsHost>();
        eng::GameObject* headerObject = Child(root, "Header");
        header = headerObject->AddComponent<game::TitleSettingsHeader>();
        header->languageTab = Child(headerObject, "Language");
        header->displayTab = Child(headerObject, "Display");
        header->keyConfigTab = Child(headerObject, "Keys");
        header->caption = Child(headerObject, "Caption")->AddComponent<eng::Text>();
        host->header = header;
    }
    static eng::GameObject* Child(eng::GameObject* parent, const char* name) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    // Which tabs show: language, display, key configuration.
    std::string Tabs() const {
        return std::string(header->languageTab->activeSelf() ? "L" : "-") +
               (header->displayTab->activeSelf() ? "D" : "-") +
               (header->keyConfigTab->activeSelf() ? "K" : "-");
    }

    game::TitleSettingsHost* host = nullptr;
    game::TitleSettingsHeader* header = nullptr;
};

TEST_F(TitleSettingsHostTest, InitializeHidesTheWindowAndEveryTabAndShowsAnEmptyCaption) {
    header->caption->set_text("old");
    header->caption->set_color(eng::Color::black());
    header->caption->gameObject()->SetActive(false);
    host->Initialize(nullptr);
    EXPECT_FALSE(host->gameObject()->activeSelf());
    EXPECT_EQ(Tabs(), "---");
    EXPECT_TRUE(header->caption->gameObject()->activeSelf());
    EXPECT_EQ(header->caption->text(), "");
    EXPECT_EQ(header->caption->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
}

TEST_F(TitleSettingsHostTest, EachSettingsCommandShowsItsTabAloneAndItsCaption) {
    struct Case {
        std::int32_t command;
        const char* tabs;
        const char* caption;
    };
    host->Initialize(nullptr);
    // From the display tab, so each case must hide what the one before showed.
    for (const Case& c : {Case{19, "-D-", "Display"}, Case{16, "--K", "Pad"}, Case{18, "L--", "Language"},
                          Case{17, "--K", "Keyboard"}, Case{19, "-D-", "Display"}}) {
        host->OpenTab(c.command);
        host->SetCaptionForCommand(c.command);
        EXPECT_TRUE(host->isShown()) << c.command;
        EXPECT_EQ(Tabs(), c.tabs) << c.command;
        EXPECT_EQ(header->caption->text(), c.caption) << c.command;
    }
    for (const std::int32_t other : {0, 15, 20})
        EXPECT_EQ(game::TitleSettingsHost::CaptionForCommand(other), "") << other;
    host->SetCaptionForCommand(20);
    EXPECT_EQ(header->caption->text(), "");
}

}  // namespace
