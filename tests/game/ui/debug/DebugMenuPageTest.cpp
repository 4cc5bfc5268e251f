/*
 * Plays scripted keys into a debug menu page and checks which part of it takes each one: the
 * page's list, the entry opened from it, or the question popup over it. The fixture builds the
 * object tree by hand and wires the list, its three entries and the panel before the page is
 * initialized. After that, Press plays one key on one frame and steps the page once. Cursor
 * position, open entry and reset count carry over from press to press, so the order of the presses
 * within a test matters.
 */
#include "game/ui/debug/DebugMenuPage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/debug/DebugCharacterEditor.h"
#include "game/ui/debug/DebugListPanel.h"
#include "game/ui/debug/DebugMenuPages.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::DebugMenuPage;

// The page with its popups made as the part factory's prefab lays them out.
class TestMenuPage final : public DebugMenuPage {
protected:
    game::ChoicePopup* MakePopup() override {
        auto* popup = eng::GameObject::CreateUI("Popup")->AddComponent<game::ChoicePopup>();
        popup_test::FillChoicePopup(popup, true);
        return popup;
    }
};

// The Debug page as the overlay's menu builds it, without characters: its page list (stepped by the page)
// over the editor, the four-way list of two codes and the reset. It is set up while hidden, as the page
// switcher sets up its pages, and then shown.
class DebugMenuPageTest : public InputFixture {
protected:
    DebugMenuPageTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Debug");
        page = root->AddComponent<TestMenuPage>();
        eng::GameObject* listObject = Child(root, "PageList");
        auto* list = listObject->AddComponent<game::DebugPageList>();
        // Disabled so that the frames run by the host do not step the list too. The page steps it
        // from UpdatePage, and a second step on the same frame could handle one tap twice.
        list->set_enabled(false);
        list->cursor = Cursor(listObject);
        editorEntry = Child(listObject, "Characters")->AddComponent<game::DebugEditorEntry>();
        editorEntry->editor = Child(root, "Editor")->AddComponent<game::DebugCharacterEditor>();
        // Starts closed, because the tests read this object's active flag to tell whether the
        // entry is open.
        editorEntry->editor->gameObject()->SetActive(false);
        fourWay = Child(listObject, "Four-way list")->AddComponent<game::DebugFourWayEntry>();
        eng::GameObject* panelObject = Child(root, "Panel");
        fourWay->panel = panelObject->AddComponent<game::DebugListPanel>();
        auto* directions = panelObject->AddComponent<game::DebugDirectionalList>();
        directions->set_enabled(false);
        directions->cursor = Cursor(panelObject);
        // The order gives the cursor positions: code 3 is at 0 and code 513 at 1. They differ in
        // both index and kind, so a result text shows which of them ran.
        for (const std::int32_t code : {3, 513}) {
            auto* command =
                Child(panelObject, "Code " + std::to_string(code))->AddComponent<game::DebugCommandEntry>();
            command->code = code;
            directions->entries.emplace_back(command);
        }
        // Just the result text and the list are bound here; the first and last arguments stay
        // null.
        fourWay->panel->Bind(nullptr, Child(panelObject, "Result")->AddComponent<eng::Text>(), directions,
                             nullptr);
        panelObject->SetActive(false);
        auto* reset = Child(listObject, "Reset")->AddComponent<game::DebugResetEntry>();
        reset->page = page;
        // The tests count on this order: one step down from the editor entry is the four-way list,
        // and one step up wraps to the reset.
        list->entryHolder = {eng::Ref<game::DebugMenuEntry>(editorEntry),
                             eng::Ref<game::DebugMenuEntry>(fourWay), eng::Ref<game::DebugMenuEntry>(reset)};
        page->pageList = list;
        root->SetActive(false);
        page->Initialize();
        root->SetActive(true);
        page->SetShown(true);
        Frames(1);
    }
    static eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    static game::MenuCursor* Cursor(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Cursor");
        auto* cursor = object->AddComponent<game::MenuCursor>();
        cursor->constraint = object->AddComponent<eng::PositionConstraint>();
        return cursor;
    }
    // A key tapped on its own frame, which the page then steps.
    void Press(eng::KeyCode key) {
        // The idle frames keep this tap apart from the one before. The page is stepped right after
        // the frame with the tap, while that frame's input is still current; a frame later the tap
        // would be missed.
        Frames(3);
        script->Tap(key, Next());
        Frames(1);
        page->UpdatePage();
    }

    TestMenuPage* page = nullptr;
    game::DebugEditorEntry* editorEntry = nullptr;
    game::DebugFourWayEntry* fourWay = nullptr;
};

TEST_F(DebugMenuPageTest, AShownPageOpensTheEntryAtItsCursorWhichHoldsTheInputUntilCancelled) {
    EXPECT_EQ(page->pageList->GetCurrentEntry(), editorEntry) << "selected once shown";
    Press(eng::KeyCode::Return);
    EXPECT_TRUE(editorEntry->editor->gameObject()->activeSelf());
    EXPECT_TRUE(page->IsBusy()) << "the page switcher's cancel must not close the menu now";
    Press(eng::KeyCode::DownArrow);
    EXPECT_EQ(page->pageList->GetCurrentEntry(), editorEntry) << "the open entry takes the moves";
    Press(eng::KeyCode::Backspace);
    EXPECT_FALSE(editorEntry->editor->gameObject()->activeSelf());
    EXPECT_FALSE(page->IsBusy());

    // Hidden while open (the menu closed): it comes back with the list taking the input.
    Press(eng::KeyCode::Return);
    ASSERT_TRUE(page->IsBusy());
    // No cancel key is played here: hiding the page has to close the editor and end the busy state
    // by itself.
    page->SetShown(false);
    EXPECT_FALSE(page->IsBusy());
    EXPECT_FALSE(editorEntry->editor->gameObject()->activeSelf());
    page->SetShown(true);

    // The cursor is still on the editor entry, so one step down reaches the four-way list. Had the
    // editor kept the input, this move would have gone to it and the next assertion would fail.
    Press(eng::KeyCode::DownArrow);
    ASSERT_EQ(page->pageList->GetCurrentEntry(), fourWay);
    Press(eng::KeyCode::Return);
    // Right moves from code 3 to code 513 and Return runs it. 513 is 2 * 256 + 1, which gives
    // index 1 with kind 2 for A and kind 6 for B.
    Press(eng::KeyCode::RightArrow);
    Press(eng::KeyCode::Return);
    EXPECT_EQ(fourWay->panel->GetResult()->text(),
              "Code 513: Commands A: kind 2, index 1; Commands B: kind 6, index 1");
    // The panel stays open after a confirm, so the cursor goes on from the second of two codes.
    Press(eng::KeyCode::RightArrow);
    Press(eng::KeyCode::Return);
    EXPECT_EQ(fourWay->panel->GetResult()->text(),
              "Code 3: Commands A: kind 0, index 3; Commands B: kind 4, index 3")
        << "past the last code the list wraps to the first";
}

TEST_F(DebugMenuPageTest, TheKeyThatAnswersTheQuestionOpensNothingElseAndOnlyYesResets) {
    Press(eng::KeyCode::UpArrow);
    ASSERT_EQ(page->pageList->GetCurrentEntry()->gameObject()->name(), "Reset") << "up from the first wraps";
    Press(eng::KeyCode::Return);
    ASSERT_TRUE(page->IsPopupOpen());
    EXPECT_TRUE(page->IsBusy());
    EXPECT_EQ(page->pageList->childPanel.get(), page->popup()) << "the question is the list's child panel";
    // Right moves the popup from yes to no, and Return then answers it. The list's cursor is still
    // on the reset entry, so if the list read that same Return it would ask the question again at
    // once.
    Press(eng::KeyCode::RightArrow);
    Press(eng::KeyCode::Return);
    EXPECT_FALSE(page->IsPopupOpen()) << "no: closed, and the same key did not ask again";
    EXPECT_EQ(page->GetResetCount(), 0);
    EXPECT_FALSE(page->pageList->childPanel);
    Press(eng::KeyCode::Return);
    ASSERT_TRUE(page->IsPopupOpen());
    // Without an arrow first, the new question stands on yes, so the earlier choice of no was not
    // kept.
    Press(eng::KeyCode::Return);
    EXPECT_FALSE(page->IsPopupOpen());
    EXPECT_EQ(page->GetResetCount(), 1);

    Press(eng::KeyCode::Return);
    ASSERT_TRUE(page->IsPopupOpen());
    // The question is open on yes here. The count must stay at 1, which shows that hiding does not
    // count as an answer.
    page->SetShown(false);
    EXPECT_FALSE(page->IsPopupOpen()) << "a hidden page's question is gone, unanswered";
    EXPECT_FALSE(page->IsBusy());
    EXPECT_EQ(page->GetResetCount(), 1);
}

}  // namespace
