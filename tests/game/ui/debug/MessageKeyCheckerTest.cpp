/*
 * Puts a message key checker, its pooled list and its page together by hand and follows a key from
 * the list to the real message window. A filter goes through the page to the checker, which
 * refills the rows; a row click or an arrow step sets the current key, and the window shows it at
 * the end of the frame. The tests therefore run a frame before they ask the window for its key.
 * The page object stays inactive until the last test, which needs its loading and keyboard
 * handling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/debug/MessageCheckPage.h"
#include "game/ui/debug/MessageCheckerView.h"
#include "game/ui/debug/MessageKeyChecker.h"
#include "game/ui/debug/MessageKeyRow.h"
#include "game/ui/debug/MessageKeyRowView.h"
#include "game/ui/message/MessageWindowFixture.h"
#include "game/ui/message/MessageWindowPresenter.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

using game::MessageKeyChecker;
using game::MessageWindowPresenter;
using Keys = std::vector<std::string>;

eng::GameObject* CheckerChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// The checker over three messages in the real message window, its list rows each a key row.
class MessageKeyCheckerTest : public MessageWindowFixture {
protected:
    MessageKeyCheckerTest() {
        auto* messages = eng::GameObject::Create("Managers")->AddComponent<game::MessageTable>();
        // The keys are listed in the order they are added here, not sorted: "other.third" stays
        // last.
        messages->AddIfAbsent("probe.first", "One.");
        messages->AddIfAbsent("probe.second", "Two.");
        messages->AddIfAbsent("other.third", "Three.");

        eng::GameObject* root = eng::GameObject::CreateUI("Checker");
        checker = root->AddComponent<MessageKeyChecker>();
        // The page wakes only where a test runs its start (which loads the sample's fonts and messages).
        eng::GameObject* pageObject = eng::GameObject::CreateUI("Page");
        // Switched off before the component is added, since a component added to an active object
        // would wake at once.
        pageObject->SetActive(false);
        page = pageObject->AddComponent<game::MessageCheckPage>();
        auto* view = root->AddComponent<game::MessageCheckerView>();
        view->root = root;
        view->panelA = CheckerChild(root, "PanelA");
        view->panelB = CheckerChild(root, "PanelB");
        eng::GameObject* listObject = CheckerChild(root, "List");
        auto* list = listObject->AddComponent<game::RecyclingListView>();
        list->scrollRect = listObject->AddComponent<eng::ScrollRect>();
        eng::GameObject* content = CheckerChild(listObject, "Content");
        list->content = dynamic_cast<eng::RectTransform*>(content->transform());
        list->scrollRect->content = list->content;
        // Four pooled rows for three keys: every key fits without scrolling, and one row is left
        // over.
        list->rowCount = 4;
        list->rowPitch = 40;
        list->poolSize = 4;
        for (int i = 0; i < list->poolSize; ++i) {
            eng::GameObject* rowObject = CheckerChild(content, "Row");
            // Each row has two components: one holds its parts, the other works on them and keeps
            // the key. The list is given only the row's rectangle, so the fixture keeps the key
            // rows itself for the tests to click and read.
            auto* parts = rowObject->AddComponent<game::MessageKeyRowView>();
            parts->root = rowObject;
            parts->button = rowObject->AddComponent<eng::Button>();
            parts->label = CheckerChild(rowObject, "Label")->AddComponent<eng::Text>();
            auto* row = rowObject->AddComponent<game::MessageKeyRow>();
            row->rowView = parts;
            list->rows.emplace_back(dynamic_cast<eng::RectTransform*>(rowObject->transform()));
            rows.push_back(row);
        }
        view->listView = list;
        checker->view = view;
        page->checker = checker;
        // Gives the new components a frame to start before Open fills the list.
        Frames(1);
        // Opened without a prefab; the list works from its pool, and CreateRow returns null until
        // a test opens the checker with one.
        checker->Open(nullptr);
    }

    // The keys the list's rows show, in pool order (the list has room for all of them).
    Keys Listed() const {
        Keys keys;
        for (const game::MessageKeyRow* row : rows)
            if (row->gameObject()->activeSelf() && !row->key().empty())
                keys.push_back(row->key());
        return keys;
    }
    // The key shown once the frame has ended.
    std::string ShownAfterFrame() {
        Frames(1);
        return MessageWindowPresenter::Instance().GetCurrentKey();
    }

    game::MessageCheckPage* page = nullptr;
    MessageKeyChecker* checker = nullptr;
    std::vector<game::MessageKeyRow*> rows;
    // Counts the calls of the callback that the last test hands to the page's Open.
    int closed = 0;
};

TEST_F(MessageKeyCheckerTest, OpeningListsEveryKeyAndTheFilterNarrowsTheListByAFragment) {
    EXPECT_EQ(checker->allKeys(), (Keys{"probe.first", "probe.second", "other.third"}));
    EXPECT_EQ(checker->currentIndex(), 0);
    EXPECT_EQ(Listed(), (Keys{"probe.first", "probe.second", "other.third"}));
    EXPECT_FALSE(checker->view->panelA->activeSelf());

    // The fragment matches two of the three keys, and both the checker's filtered list and the
    // visible rows have to follow.
    page->OnFilterChanged("probe.");
    EXPECT_EQ(page->filterText(), "probe.");
    EXPECT_EQ(checker->GetFiltered(), (Keys{"probe.first", "probe.second"}));
    EXPECT_EQ(Listed(), (Keys{"probe.first", "probe.second"}));
    EXPECT_EQ(checker->GetFiltered().size(), 2u);
    page->OnFilterChanged("PROBE");
    EXPECT_TRUE(checker->GetFiltered().empty()) << "an ordinal test: the case counts";
}

TEST_F(MessageKeyCheckerTest, AClickedRowShowsItsMessageAtTheEndOfTheFrameAndTheArrowsStayInsideTheList) {
    rows[1]->rowView->button->Click();
    EXPECT_EQ(checker->currentKey(), "probe.second");
    EXPECT_EQ(checker->currentIndex(), 1);
    EXPECT_FALSE(MessageWindowPresenter::Instance().IsOpen()) << "closed first, shown when the frame ends";
    EXPECT_EQ(ShownAfterFrame(), "probe.second");

    checker->Next();
    EXPECT_EQ(ShownAfterFrame(), "other.third");
    checker->Next();
    EXPECT_EQ(checker->currentIndex(), 2) << "next on the last key shows it again";
    EXPECT_EQ(ShownAfterFrame(), "other.third");
    // From index 2 three steps back go to 1, 0 and 0 again. No frame runs between them, so only
    // the last request is seen in the window.
    checker->Previous();
    checker->Previous();
    checker->Previous();
    EXPECT_EQ(checker->currentIndex(), 0) << "previous on the first key shows it again";
    EXPECT_EQ(ShownAfterFrame(), "probe.first");
}

TEST_F(MessageKeyCheckerTest, AFilterMatchingNothingLeavesTheArrowsNothingToShow) {
    page->OnFilterChanged("absent");
    EXPECT_TRUE(Listed().empty());
    // With an empty list there is no index to step to; both calls must leave the current key empty
    // and request no message.
    checker->Next();
    checker->Previous();
    EXPECT_EQ(ShownAfterFrame(), "");
    EXPECT_EQ(checker->currentKey(), "");
}

TEST_F(MessageKeyCheckerTest, AMadeRowIsACopyOfThePrefabUnderTheRootThatShowsItsKey) {
    EXPECT_EQ(checker->CreateRow("probe.first"), nullptr) << "no prefab, no row";
    // A pool row serves as the prefab because its parts are already wired.
    eng::GameObject* prefab = rows[0]->gameObject();
    checker->Open(prefab);
    game::MessageKeyRow* made = checker->CreateRow("other.third");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, rows[0]);
    EXPECT_EQ(made->transform()->parent(), checker->view->root->transform());
    EXPECT_EQ(made->rowView->label->text(), "other.third");
    // The click goes through the copy's own button. Were the copy still tied to the prefab's parts
    // or key, the window would show "probe.first".
    made->rowView->button->Click();
    EXPECT_EQ(ShownAfterFrame(), "other.third");
    EXPECT_EQ(rows[0]->key(), "probe.first") << "the prefab keeps its own key";
}

// The page's start loads the sample's fonts and message tables, whose first keys are the title's.
TEST_F(MessageKeyCheckerTest, ThePageStepsWithTheArrowsWhileTheWindowWaitsAndClosesOnShiftQ) {
    eng::GameObject* managers = eng::GameObject::Create("Loaders");
    managers->AddComponent<game::AssetLoader>()->Init();
    managers->AddComponent<game::FontManager>();
    // Activated only now, after the asset loader and font manager exist, because the page's start
    // loads through them.
    page->gameObject()->SetActive(true);
    ASSERT_TRUE(RunUntil([this] { return page->IsLoaded(); }));
    page->Open([this] { ++closed; });
    EXPECT_GT(checker->allKeys().size(), 3u);
    checker->ShowMessage("title.new_game");
    // The arrows step only while the window waits in this state, so the test waits for it before
    // each tap.
    ASSERT_TRUE(RunUntil([] { return MessageWindowPresenter::Instance().IsInState8(); }));
    // Next() here is the fixture's number for the coming frame, not the checker's step; the tap
    // falls in the single frame run below.
    script->Tap(eng::KeyCode::DownArrow, Next());
    Frames(1);
    EXPECT_EQ(checker->currentKey(), "title.continue");
    ASSERT_TRUE(RunUntil([] { return MessageWindowPresenter::Instance().IsInState8(); }));
    script->Tap(eng::KeyCode::UpArrow, Next());
    Frames(1);
    EXPECT_EQ(checker->currentKey(), "title.new_game");

    script->Tap(eng::KeyCode::Q, Next());
    Frames(1);
    EXPECT_EQ(closed, 0) << "Q alone does not close";
    // Shift goes down one frame before Q, so it is already held when Q is tapped, and the three
    // frames run below cover both.
    script->Hold(eng::KeyCode::LeftShift, Next(), Next() + 3);
    script->Tap(eng::KeyCode::Q, Next() + 1);
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
