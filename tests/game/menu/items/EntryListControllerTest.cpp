/*
 * Tests a menu page that lists records by id, at three levels: the controller with a list wired by
 * hand, the list's own operations, and the page inside a menu frame. On opening, the controller
 * fills the rows from the user data's id list and places the cursor, the highlight and the
 * description, with the cursor memory setting deciding the first row. A click runs through the
 * row's button to its callback, and closing takes that callback away. The rows are made during
 * set-up from a registered builder, so registration has to come before it. State changes are
 * either made at once or requested and carried out on a later frame.
 */
#include "game/menu/items/EntryListController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuFrameFixture.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/RecordPickList.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::items::EntryListController;
using game::items::RecordPickList;
using game::items::RecordPickRow;
using testing_support::Child;

// Notes the ids of the sounds instead of playing them.
class RecordingController : public EntryListController {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// A controller and its list over the sample's catalogue and texts, with the user data's list of ids given
// by each test (the Herb Tonic, the Mana Draught and the Slash ability).
class EntryListControllerTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        // The row builder must be registered before the controller's Setup below, which makes the
        // rows from it.
        game::items::MenuPartMaker::Instance().Register(RecordPickList::kRowKey,
                                                        game::items::MenuFramePrefabs::BuildRecordPickRow);
        // With the memory off, opening starts at the first row; tests that need the remembered row
        // switch it on themselves.
        game::ConfigManager::Instance().SetCursorMemoryOn(false);
        game::UserDataManager::Instance().IntListB() = {1, 2, 21};
        eng::GameObject* root = eng::GameObject::CreateUI("EntryList");
        controller = root->AddComponent<RecordingController>();
        eng::GameObject* panel = Child(root, "Panel");
        list = panel->AddComponent<RecordPickList>();
        list->rowParent = Child(panel, "Rows");
        list->description = Child(panel, "Description")->AddComponent<eng::Text>();
        list->cursor = Child(panel, "Cursor")->AddComponent<game::MenuCursor>();
        // The list and its parts are assigned before Setup, which already creates the rows and
        // puts the cursor on the first one.
        controller->list = list;
        // There is no owning frame here, so the controller is tested on its own.
        controller->Setup(nullptr);
    }

    static std::string Text(const std::string& key) { return game::MessageTable::Instance()->Get(key, true); }
    // The index is not checked. It has to be below the number of pooled rows, whether or not that
    // row is shown.
    RecordPickRow& Row(std::size_t index) const { return *list->rows()[index]; }
    // The cursor is moved by giving it a new parent, so its place is read from the anchor it hangs
    // under. This says nothing about whether it is visible.
    bool CursorOn(std::size_t index) const {
        return list->cursor->transform()->parent() == Row(index).cursorAnchor->transform();
    }
    bool CursorShown() const { return list->cursor->gameObject()->activeSelf(); }
    // Covers the shown rows only, so comparing the result also checks how many rows are shown.
    std::vector<bool> Highlights() const {
        std::vector<bool> on;
        for (std::size_t i = 0; i < list->shownCount(); ++i)
            on.push_back(Row(i).IsHighlighted());
        return on;
    }

    RecordingController* controller = nullptr;
    RecordPickList* list = nullptr;
};

TEST_F(EntryListControllerTest, SetUpMakesTheRowsHidesTheCursorAndEntersNoStateUntilClosed) {
    EXPECT_EQ(list->rows().size(), RecordPickList::kRowCount);
    EXPECT_FALSE(CursorShown());
    EXPECT_TRUE(CursorOn(0));
    // Frames passing by do not make the controller enter a state; that takes an explicit call.
    Frames(5);
    EXPECT_FALSE(controller->HasEnteredState());
    // The state already reads as closed before any state was entered, so only HasEnteredState
    // tells the two situations apart.
    EXPECT_EQ(controller->CurrentState(), EntryListController::kClosed);

    // Closing enters the closed state even though the state value does not change, and it switches
    // the object off.
    controller->SetOpen(false);
    EXPECT_TRUE(controller->HasEnteredState());
    EXPECT_EQ(controller->CurrentState(), EntryListController::kClosed);
    EXPECT_FALSE(controller->gameObject()->activeSelf());
}

TEST_F(EntryListControllerTest, OpeningFillsTheRowsFromTheUserDataAndPointsAtTheFirst) {
    controller->SetOpen(true);
    ASSERT_EQ(list->shownCount(), 3u);
    // The ids mix items and abilities, so the names must come from the right kind of record for
    // each id.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {1, "item.herb_tonic"}, {2, "item.mana_draught"}, {21, "ability.slash"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Row(i).entryId(), expected[i].first);
        EXPECT_EQ(Row(i).label->text(), Text(expected[i].second));
        EXPECT_TRUE(Row(i).gameObject()->activeSelf());
    }
    // Row 3 is the first one without an id; it exists in the pool but stays hidden.
    EXPECT_FALSE(Row(3).gameObject()->activeSelf());
    EXPECT_TRUE(CursorShown());
    EXPECT_TRUE(CursorOn(0));
    EXPECT_EQ(Highlights(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(list->description->text(), Text("item.herb_tonic.detail"));
    // Without this the comparison above would also hold if both texts were empty.
    EXPECT_NE(list->description->text(), "");
}

TEST_F(EntryListControllerTest, AClickMovesCursorHighlightAndDescriptionAndIsRemembered) {
    controller->SetOpen(true);
    // Goes through the button's own event, so the link from button to row to controller is tested
    // as a whole.
    Row(2).button->onClick.Invoke();
    EXPECT_TRUE(CursorOn(2));
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(list->description->text(), Text("ability.slash.detail"));
    EXPECT_EQ(list->rememberedIndex(), 2);
    // One sound in the whole record: the click made it, and opening made none.
    EXPECT_EQ(controller->played, (std::vector<std::int32_t>{EntryListController::kClickSe}));
}

TEST_F(EntryListControllerTest, ReopeningStartsAtTheRememberedRowOnlyWithCursorMemory) {
    struct Case {
        bool memory;
        std::vector<std::int32_t> ids;
        std::size_t expectedRow;
    };
    // The remembered row is 2; a shorter list at reopening falls back to its last row.
    const std::vector<Case> cases = {{false, {1, 2, 21}, 0}, {true, {1, 2, 21}, 2}, {true, {1, 2}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "memory " << c.memory << ", " << c.ids.size() << " ids");
        // The full list is put back for each case, since the previous one may have left a shorter
        // one, and row 2 has to be shown before it can be clicked.
        game::UserDataManager::Instance().IntListB() = {1, 2, 21};
        controller->SetOpen(true);
        // Sets the remembered row to 2 whatever row the opening chose, so a case does not depend
        // on the memory setting left by the one before.
        Row(2).button->onClick.Invoke();
        controller->SetOpen(false);
        // Setting and ids are changed while the page is closed, so it is the reopening that has to
        // pick them up. With ids 1 and 2 the remembered 2 is past the end and row 1 is taken.
        game::ConfigManager::Instance().SetCursorMemoryOn(c.memory);
        game::UserDataManager::Instance().IntListB() = c.ids;
        controller->SetOpen(true);
        EXPECT_TRUE(CursorOn(c.expectedRow));
        EXPECT_TRUE(Row(c.expectedRow).IsHighlighted());
        controller->SetOpen(false);
    }
}

TEST_F(EntryListControllerTest, AnEmptyListOpensWithTheCursorHiddenAndNoDescription) {
    game::UserDataManager::Instance().IntListB().clear();
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    // A remembered row with the memory on would normally move the cursor there. With no rows
    // shown, the cursor must stay hidden instead.
    list->SetRememberedIndex(4);
    controller->SetOpen(true);
    EXPECT_EQ(list->shownCount(), 0u);
    EXPECT_FALSE(CursorShown());
    EXPECT_EQ(list->description->text(), "");
    EXPECT_EQ(controller->CurrentState(), EntryListController::kOpen);
}

TEST_F(EntryListControllerTest, ClosedRowsIgnoreClicks) {
    controller->SetOpen(true);
    // Opening gave the rows their callbacks and closing removes them. The button can still be
    // invoked, but nothing is played or remembered.
    controller->SetOpen(false);
    Row(1).button->onClick.Invoke();
    EXPECT_FALSE(Row(1).HasClickCallback());
    EXPECT_TRUE(controller->played.empty());
    EXPECT_EQ(list->rememberedIndex(), 0);
}

TEST_F(EntryListControllerTest, RequestsSwitchOnTheNextFrameAndCloseIsRefusedWhileOpen) {
    controller->SetOpen(false);
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    // The request is accepted but only recorded: the state read right after it is still closed.
    EXPECT_TRUE(controller->RequestOpen());
    EXPECT_EQ(controller->CurrentState(), EntryListController::kClosed);
    // Closing at the start switched the object off, so it is switched on by hand before the frame
    // that carries out the request.
    controller->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(controller->CurrentState(), EntryListController::kOpen);
    EXPECT_EQ(list->shownCount(), 3u);

    // A refused request must also leave no trace, so the requested state is checked after the next
    // frame and still reads open.
    EXPECT_FALSE(controller->TryRequestClose());
    Frames(1);
    EXPECT_EQ(controller->CurrentState(), EntryListController::kOpen);
    EXPECT_EQ(controller->requestedState(), EntryListController::kOpen);

    // Setting the requested state directly is not refused like the call above, and it closes the
    // page on the next frame.
    controller->SetRequestedState(EntryListController::kClosed);
    Frames(1);
    EXPECT_EQ(controller->CurrentState(), EntryListController::kClosed);
    // Closing by request clears the callbacks too, just as closing at once does.
    EXPECT_FALSE(Row(0).HasClickCallback());
    EXPECT_TRUE(controller->TryRequestClose());
}

// The controller's list on its own: the list's operations as the controller and its owner call them.
class RecordPickListTest : public EntryListControllerTest {
protected:
    // Reads the active flags of all pooled rows rather than the list's own count, so a row that
    // wrongly stayed visible would appear here.
    std::vector<std::int32_t> ShownIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& row : list->rows())
            if (row->gameObject()->activeSelf())
                ids.push_back(row->entryId());
        return ids;
    }
    // Looks at the whole pool, unlike the helper for shown rows, so a highlight left on a hidden
    // row is found as well.
    std::vector<std::size_t> Highlighted() const {
        std::vector<std::size_t> on;
        for (std::size_t i = 0; i < list->rows().size(); ++i)
            if (Row(i).IsHighlighted())
                on.push_back(i);
        return on;
    }
};

TEST_F(RecordPickListTest, InitializeMakesFifteenRowsFromThePrefabWithTheCursorHiddenOnTheFirst) {
    // The list was already initialized by the controller's Setup in the fixture, so the test only
    // looks at the result.
    ASSERT_EQ(list->rows().size(), RecordPickList::kRowCount);
    for (const auto& row : list->rows()) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->transform()->parent(), list->rowParent->transform());
    }
    EXPECT_TRUE(CursorOn(0));
    EXPECT_FALSE(list->cursor->gameObject()->activeSelf());
    EXPECT_TRUE(list->rowParent->activeSelf());
    EXPECT_TRUE(list->description->enabled());
    EXPECT_EQ(list->description->text(), "");
}

TEST_F(RecordPickListTest, SetIdsSortsAndShowsTheFirstFifteenLeavingTheCallersListAlone) {
    // Every catalogue id of the sample, the first few out of order: 24 ids.
    const std::vector<std::int32_t> ids = {90, 51, 31, 4,  3,  2,  1,  11, 12, 13, 14, 15,
                                           16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    // The list is given a copy, and comparing that copy with the original shows that the sorting
    // did not touch the caller's vector.
    std::vector<std::int32_t> given = ids;
    list->SetIds(given);
    EXPECT_EQ(given, ids);
    // Twenty-four ids for fifteen rows: sorting comes before cutting, so the fifteen smallest
    // stay, up to 24, and the nine from 25 to 90 are left out.
    EXPECT_EQ(list->shownCount(), 15u);
    EXPECT_EQ(ShownIds(),
              (std::vector<std::int32_t>{1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24}));
    EXPECT_EQ(Row(0).label->text(), Text("item.herb_tonic"));
    EXPECT_EQ(Row(14).label->text(), Text("ability.flee"));

    // A shorter list after a full one: the two ids are sorted to 2 and 21, and the rows used
    // before are hidden.
    list->SetIds({21, 2});
    EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{2, 21}));
    EXPECT_EQ(Row(1).label->text(), Text("ability.slash"));
    EXPECT_FALSE(Row(2).gameObject()->activeSelf());
}

TEST_F(RecordPickListTest, SelectMovesCursorHighlightAndDescriptionAndAnUnknownIdChangesNothing) {
    list->SetIds({1, 2, 21});
    // Takes an id, not a row index. Id 21 is the third of the list, so row 2 is chosen and
    // remembered.
    list->Select(21);
    EXPECT_TRUE(CursorOn(2));
    EXPECT_EQ(Highlighted(), (std::vector<std::size_t>{2}));
    EXPECT_EQ(list->description->text(), Text("ability.slash.detail"));
    EXPECT_EQ(list->rememberedIndex(), 2);

    // Id 99 is not in the list. The earlier selection stays complete instead of being cleared or
    // half changed.
    list->Select(99);
    EXPECT_TRUE(CursorOn(2));
    EXPECT_EQ(Highlighted(), (std::vector<std::size_t>{2}));
    EXPECT_EQ(list->description->text(), Text("ability.slash.detail"));
    EXPECT_EQ(list->rememberedIndex(), 2);
}

TEST_F(RecordPickListTest, RefreshCursorTakesTheRememberedRowOnlyWithCursorMemoryAndFallsBackToTheFirst) {
    struct Case {
        bool memory;
        std::int32_t remembered;
        std::size_t expectedRow;
    };
    // 20 is past the fifteen rows.
    const std::vector<Case> cases = {{false, 1, 0}, {true, 1, 1}, {false, 20, 0}, {true, 20, 0}};
    // A remembered 1 with the memory on gives row 1, which holds id 2. A remembered 20 goes to row
    // 0, unlike the reopening test, where a remembered 2 over two shown rows went to the last of
    // them.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "memory " << c.memory << ", remembered " << c.remembered);
        list->SetIds({1, 2});
        game::ConfigManager::Instance().SetCursorMemoryOn(c.memory);
        list->SetRememberedIndex(c.remembered);
        list->RefreshCursor();
        EXPECT_TRUE(CursorOn(c.expectedRow));
        EXPECT_EQ(Highlighted(), std::vector<std::size_t>{c.expectedRow});
        EXPECT_EQ(list->description->text(),
                  Text(c.expectedRow == 0 ? "item.herb_tonic.detail" : "item.mana_draught.detail"));
    }
}

TEST_F(RecordPickListTest, ARowInitialisedAgainStillRaisesItsCallbackOncePerClick) {
    list->SetIds({1, 2});
    std::vector<std::int32_t> clicked;
    for (const auto& row : list->rows())
        row->SetClickCallback([&clicked](std::int32_t id) { clicked.push_back(id); });
    // Initializes the rows a second time. If that added another listener to each button, the
    // single click below would be reported twice.
    list->InitRows();
    Row(1).button->onClick.Invoke();
    // The callback gets the id of the row, here 2, not its index 1.
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{2}));
}

TEST_F(RecordPickListTest, HideHeaderHidesTheRowsAndResetShowsThemWithAnEmptyDescription) {
    list->SetIds({1});
    // Fills the description first, so that hiding the header has a text to clear.
    list->ShowDescription(1);
    list->HideHeader();
    EXPECT_FALSE(list->rowParent->activeSelf());
    EXPECT_EQ(list->description->text(), "");
    // Shows a text again while the rows are hidden, so the empty description after the reset comes
    // from the reset and not from the hiding.
    list->ShowDescription(1);
    list->ResetHeader();
    EXPECT_TRUE(list->rowParent->activeSelf());
    EXPECT_TRUE(list->description->enabled());
    EXPECT_EQ(list->description->text(), "");
}

// The frame's kind-6 page is the controller: set up with the frame and made closed while the pages are
// built; showing the page opens it and hides the frame's side part, leaving it shows the side part again.
class EntryListFramePageTest : public menu_frame_test::MenuFrameFixture {
protected:
    void SetUp() override {
        MenuFrameFixture::SetUp();
        // The frame gets two kinds of page, 3 and 6, so that a test can leave the entry list for
        // another page.
        rules->layout = {{3, "Gear"}, {6, "Notes"}};
        game::UserDataManager::Instance().IntListB().clear();
        auto& maker = game::items::MenuPartMaker::Instance();
        maker.Register(RecordPickList::kRowKey, game::items::MenuFramePrefabs::BuildRecordPickRow);
        // The builder runs while the frame is built and stores the page it makes, so the test can
        // reach it. It sets neither a row parent nor a cursor, and the rows are still expected to
        // be made.
        maker.Register("MenuPage6", [this](eng::GameObject* root) {
            page = root->AddComponent<EntryListController>();
            auto* panel = Child(root, "Panel")->AddComponent<RecordPickList>();
            panel->description = Child(root, "Description")->AddComponent<eng::Text>();
            page->list = panel;
        });
        maker.Register(game::items::MenuFrame::kSidePartKey,
                       [](eng::GameObject* root) { root->AddComponent<game::items::MenuSidePart>(); });
    }

    // Null until the frame has been built and has asked for its page of kind 6.
    EntryListController* page = nullptr;
};

TEST_F(EntryListFramePageTest, TheKindSixPageIsTheEntryListClosedAtStart) {
    Build();
    ASSERT_NE(page, nullptr);
    // Here the owner is the frame, unlike the controller set up alone with a null one.
    EXPECT_EQ(page->owner(), frame);
    EXPECT_TRUE(page->HasEnteredState());
    EXPECT_EQ(page->CurrentState(), EntryListController::kClosed);
    EXPECT_EQ(page->list->rows().size(), RecordPickList::kRowCount);

    // The side part is shown first, so that finding it hidden afterwards is the work of the page.
    frame->SetSidePartVisible(true);
    frame->ShowPage(6, false);
    EXPECT_EQ(page->CurrentState(), EntryListController::kOpen);
    EXPECT_FALSE(frame->sidePart()->gameObject()->activeSelf());
    // Going to another page closes the entry list, and with that the side part comes back without
    // a separate call.
    frame->ShowPage(3, false);
    EXPECT_EQ(page->CurrentState(), EntryListController::kClosed);
    EXPECT_TRUE(frame->sidePart()->gameObject()->activeSelf());
}

}  // namespace
