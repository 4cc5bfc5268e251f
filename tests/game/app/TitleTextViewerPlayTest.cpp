// The title's text viewer in the running game: the keys of the input script open the title's Other group and
// its text viewer, whose list panel opens with it (labels and the second marker shown, the frames and the
// first marker hidden, the items listed afresh, the list screen on its opening row) and its credits page (a
// label per line of the English credits, the German ones after a change of language); cancel closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/lists/ListItem.h"
#include "game/menu/lists/ListScreenPanel.h"
#include "game/menu/lists/MenuListScreen.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitlePanels.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/TextLinesView.h"
#include "support/EngineTest.h"

namespace {

class TitleTextViewerPlayTest : public EngineTest {};

TEST_F(TitleTextViewerPlayTest, TheTextViewerOpensItsListPanelAndCancelClosesIt) {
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

    // The credits page in the message language: a shown label per line, then one empty line.
    game::TextLinesView* page = viewer->page.get();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return !viewer->filledPage().empty(); }, 60)) << "the page never filled";
    EXPECT_EQ(viewer->filledPage(), "credits_english");
    EXPECT_EQ(page->lines, (std::vector<std::string>{"The Lantern Road", "A small game of four friends", "",
                                                     "Written for Kestrel", ""}));
    ASSERT_EQ(page->transform()->childCount(), 5);
    const eng::GameObject* first = page->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<eng::Text>()->text(), "The Lantern Road");
    EXPECT_FALSE(viewer->lineLabel->activeSelf()) << "the label the lines copy stays hidden";

    // In German the page is asked for and filled afresh once it has loaded, in place of the English lines.
    game::ConfigManager::Instance().SetLanguageId(static_cast<std::int32_t>(game::LanguageId::German));
    game::MessageTable::Instance()->Reset();
    ASSERT_TRUE(host.RunUntil([&] { return viewer->filledPage() == "credits_german"; }, 60));
    Frames(1);
    ASSERT_EQ(page->transform()->childCount(), 5) << "the English labels went";
    EXPECT_EQ(page->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text(),
              "Der Laternenweg");

    ASSERT_TRUE(host.RunUntil([&] { return !viewer->isShown(); }, 200)) << "cancel never closed the viewer";
    EXPECT_EQ(eng::FindObjectOfType<game::TitleMenu>()->state(), game::TitleMenu::kOtherGroup);
}

}  // namespace
