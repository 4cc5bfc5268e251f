// The title's text viewer in the running game: the keys of the input script open the title's Other group and
// its text viewer, whose list panel opens with it (labels and the second marker shown, the frames and the
// first marker hidden, the items listed afresh, the list screen on its opening row) and its credits (a row
// per line of the English credits, the German ones after a change of language); Down held scrolls them, Up
// held back to the top, and cancel closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/ListItem.h"
#include "game/menu/lists/ListScreenPanel.h"
#include "game/menu/lists/MenuListScreen.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitlePanels.h"
#include "game/menu/title/TitleTextPanel.h"
#include "game/menu/title/TitleTextPanelParts.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/TextLinesView.h"
#include "support/EngineTest.h"

namespace {

class TitleTextViewerPlayTest : public EngineTest {};

TEST_F(TitleTextViewerPlayTest, TheTextViewerShowsTheCreditsScrollsThemAndCancelClosesIt) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/title_text_viewer.txt";
    const std::string text = boot_test::ReadText(path);
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 800, warnings));
    boot_test::Boot(host);
    game::TitleTextPanel* viewer = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            viewer = eng::FindObjectOfType<game::TitleTextPanel>();
            return viewer != nullptr && viewer->isShown();
        },
        650))
        << "the title's text viewer never opened";
    game::ListScreenPanel* panel = viewer->listPanel.get();
    ASSERT_NE(panel, nullptr) << "the sample's viewer holds a list panel";
    for (const eng::Text* label :
         {panel->titleLabel.get(), panel->subLabel.get(), panel->infoLabel.get(), panel->noteLabel.get()}) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->text(), "");
    }
    EXPECT_TRUE(panel->markerB->activeSelf());
    EXPECT_FALSE(panel->markerA->activeSelf());
    EXPECT_FALSE(panel->frameA->activeSelf());
    EXPECT_FALSE(panel->frameB->activeSelf());
    ASSERT_EQ(panel->GetItems().size(), 2u);
    EXPECT_EQ(panel->GetItems()[0].get(), panel->itemSource[0].get());
    ASSERT_EQ(panel->listScreens.size(), 1u);
    EXPECT_EQ(panel->listScreens[0]->GetSelectedIndex(), game::ListScreenPanel::kOpeningIndex);
    EXPECT_TRUE(panel->listScreens[0]->highlight->activeSelf()) << "on the second row";

    // The credits in the message language, one line a row of the viewer's list under its caption, then one
    // empty line.
    game::TextLinesView* page = viewer->page.get();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return !viewer->filledPage().empty(); }, 60)) << "the page never filled";
    EXPECT_EQ(viewer->filledPage(), "credits_english");
    EXPECT_EQ(page->lines, (std::vector<std::string>{"The Lantern Road", "A small game of four friends", "",
                                                     "Written for Kestrel", ""}));
    EXPECT_EQ(viewer->state(), game::TitleTextPanel::kOpen);
    EXPECT_EQ(viewer->parts->caption->text(), "Credits");
    game::RecyclingListView* list = viewer->parts->listView.get();
    ASSERT_TRUE(host.RunUntil([&] { return list->itemCount() == 5; }, 10));
    eng::GameObject* firstRow = list->GetRowById(0);
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->GetComponent<eng::Text>()->text(), "The Lantern Road");
    ASSERT_EQ(viewer->keyGuide->requests().size(), 2u);
    EXPECT_EQ(viewer->keyGuide->requests()[1].text, "menu.back");

    // Down held scrolls towards the end; in German the lines are filled afresh once their page has loaded.
    ASSERT_TRUE(host.RunUntil([&] { return viewer->scrollPosition() < 1.0f; }, 120)) << "Down never scrolled";
    game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(game::LanguageId::German));
    game::MessageTable::Instance()->Reset();
    ASSERT_TRUE(host.RunUntil([&] { return viewer->filledPage() == "credits_german"; }, 60));
    Frames(1);
    EXPECT_EQ(page->lines.front(), "Der Laternenweg");
    // Up held brings it back to the top, where it stays.
    ASSERT_TRUE(host.RunUntil([&] { return viewer->scrollPosition() == 1.0f; }, 200))
        << "Up never reached the top";

    ASSERT_TRUE(host.RunUntil([&] { return !viewer->isShown(); }, 200)) << "cancel never closed the viewer";
    EXPECT_EQ(viewer->state(), game::TitleTextPanel::kClosed);
    EXPECT_EQ(eng::FindObjectOfType<game::TitleMenu>()->state(), game::TitleMenu::kOtherGroup);
}

}  // namespace
