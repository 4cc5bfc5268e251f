/*
 * Drives a debug page's choice popup from the question to the answer, using scripted key presses
 * and single frame steps. The fixture builds an overlay with a popup layer, a page panel and a
 * log, then a page that makes its own popups. A question enters through ShowChoicePopup, a key
 * press answers it, and the tests read the result from the popup, the overlay and the callbacks'
 * records. The last test puts a page switcher and a control beside the open popup and expects
 * neither to react.
 */
#include "game/ui/debug/DebugPageBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/debug/DebugListPage.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugPageSwitcher.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

// A list page whose popups are made as the part factory's prefab lays them out.
class QuestionPage : public game::DebugListPage {
public:
    // Counts MakePopup calls, so a test can tell a reused popup from a newly built one.
    int made = 0;
    std::string GetTitle() override { return "Questions"; }
    void Initialize() override {}
    void SetShown(bool) override {}

protected:
    // The popup is created without a parent here. The first test expects the page to move it under
    // the overlay's popupParent.
    game::ChoicePopup* MakePopup() override {
        ++made;
        auto* popup = eng::GameObject::CreateUI("Popup")->AddComponent<game::ChoicePopup>();
        popup_test::FillChoicePopup(popup, true);
        return popup;
    }
};

class DebugPagePopupTest : public InputFixture {
protected:
    // The page panel starts inactive so that a test can see it turn on with a popup and off again
    // afterwards. The closing frame lets the new components run once before a test body begins.
    DebugPagePopupTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* object = eng::GameObject::CreateUI("Overlay");
        overlay = object->AddComponent<game::DebugOverlay>();
        overlay->popupParent = eng::GameObject::CreateUI("PopupLayer");
        overlay->pagePanel = eng::GameObject::CreateUI("PagePanel")->AddComponent<eng::Text>();
        overlay->pagePanel->gameObject()->SetActive(false);
        eng::GameObject* log = eng::GameObject::CreateUI("Log");
        overlay->battleLog = log->AddComponent<game::LogListView>();
        overlay->battleLog->scrollRect = log->AddComponent<eng::ScrollRect>();
        overlay->battleLog->text = eng::GameObject::CreateUI("LogText")->AddComponent<eng::Text>();
        page = eng::GameObject::CreateUI("Page")->AddComponent<QuestionPage>();
        Frames(1);
    }
    // Needs an open popup, because page->popup() is dereferenced without a null check.
    bool OptionShown(int option) const { return page->popup()->options[option]->gameObject()->activeSelf(); }

    game::DebugOverlay* overlay = nullptr;
    QuestionPage* page = nullptr;
};

TEST_F(DebugPagePopupTest, AQuestionOpensInThePopupLayerAndAnOptionRunsItsActionThenCloses) {
    std::vector<std::string> ran;
    page->ShowChoicePopup(
        "message", "caption", [&ran] { ran.push_back("yes"); }, [&ran] { ran.push_back("no"); });
    game::ChoicePopup* popup = page->popup();
    ASSERT_NE(popup, nullptr);
    // The reference turns false once its object is destroyed, so it can still be tested when the
    // raw pointer no longer may be used.
    const eng::Ref<game::ChoicePopup> held(popup);
    EXPECT_EQ(popup->transform()->parent(), overlay->popupParent->transform());
    EXPECT_EQ(popup->caption->text(), "caption");
    EXPECT_EQ(popup->options[0]->label->text(), game::DebugPageBase::kYesLabel);
    EXPECT_TRUE(page->IsBusy());
    Frames(1);
    EXPECT_TRUE(overlay->pagePanel->gameObject()->activeSelf()) << "the page panel shows with the popup";

    // The cursor has not been moved, so Return answers with option 0 and only "yes" is recorded.
    script->Tap(eng::KeyCode::Return, Next());
    Frames(1);
    page->UpdatePage();
    EXPECT_EQ(ran, std::vector<std::string>{"yes"});
    EXPECT_FALSE(page->IsPopupOpen());
    EXPECT_FALSE(page->IsBusy());
    // Closing takes effect at once for IsPopupOpen and IsBusy, but the object's removal and the
    // panel's hiding are checked one frame later.
    Frames(1);
    EXPECT_FALSE(held) << "the popup object is destroyed";
    EXPECT_FALSE(overlay->pagePanel->gameObject()->activeSelf());
}

TEST_F(DebugPagePopupTest, ASecondQuestionReusesTheOpenPopupAndItsCursor) {
    page->ShowChoicePopup(
        "first", "one", [] {}, [] {});
    game::ChoicePopup* popup = page->popup();
    // Moving the cursor off 0 makes a kept cursor distinguishable from one that was reset.
    popup->SelectOption(1);
    page->ShowChoicePopup(
        "second", "two", [] {}, nullptr);
    EXPECT_EQ(page->popup(), popup);
    EXPECT_EQ(page->made, 1);
    EXPECT_EQ(popup->cursor(), 1) << "the cursor stays";
    EXPECT_EQ(popup->caption->text(), "two");
    EXPECT_TRUE(OptionShown(0));
    EXPECT_FALSE(OptionShown(1)) << "no second action, no second option";

    // With both actions null the popup stays up as a plain message without options.
    page->ShowChoicePopup("plain", "", nullptr, nullptr);
    EXPECT_FALSE(OptionShown(0));
    EXPECT_FALSE(OptionShown(1));
}

TEST_F(DebugPagePopupTest, WhileThePopupIsUpTheSwitcherAndTheListReadNoInput) {
    auto* switcher = eng::GameObject::CreateUI("Menu")->AddComponent<game::DebugPageSwitcher>();
    auto* other = eng::GameObject::CreateUI("Other")->AddComponent<QuestionPage>();
    // Two pages are needed: with a single one, currentIndex could not show an unwanted switch.
    switcher->pages = {eng::Ref<game::DebugPageBase>(page), eng::Ref<game::DebugPageBase>(other)};
    int closes = 0;
    switcher->Setup([&closes] { ++closes; });
    int presses = 0;
    auto* control = eng::GameObject::CreateUI("Button")->AddComponent<game::DebugControl>();
    control->SetAction([&presses] { ++presses; });
    page->controls.emplace_back(control);
    page->cursor = game::MenuCursor::Create(eng::GameObject::CreateUI("CursorParent"), false);
    page->ShowChoicePopup(
        "question", "", [] {}, [] {});

    // Each key gets a frame of its own followed by a manual switcher update. A key that closes the
    // popup leads to a new question, so the next key again meets an open popup.
    for (const eng::KeyCode key : {eng::KeyCode::Backspace, eng::KeyCode::Alpha3, eng::KeyCode::S}) {
        script->Tap(key, Next());
        Frames(1);
        switcher->Update();
        if (!page->IsPopupOpen())
            page->ShowChoicePopup(
                "question", "", [] {}, [] {});
    }
    // All four values still stand where they began, so no key got past the popup to the switcher,
    // the list cursor or the control.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(switcher->currentIndex(), 0);
    EXPECT_EQ(page->cursor->Index(), 0);
    EXPECT_EQ(presses, 0);
}

}  // namespace
