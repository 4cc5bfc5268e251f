/*
 * Checks the slot list on its own: the rows each mode shows, how keys, clicks and the wheel act on
 * it, and how the scroll position follows the cursor. A list is built, filled by Refresh and put
 * to use by SetActive, which also picks the cursor row; scripted input then reaches it through Tap
 * and Step. Rows count from 0, so in mode 0 slot n is row n - 1, while mode 1 puts two special
 * slots in front and slot n becomes row n + 1.
 */
#include "game/menu/owned/SaveSlotList.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/WheelScroller.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyCode;
using game::MessageKeys;

class SaveSlotListTest : public slot_list_test::SlotListFixture {
protected:
    // The row counts from 0 and is not range-checked, so it must be below the number of row views.
    static const game::owned::SaveSlotRowView& View(const game::owned::SaveSlotList* list, int row) {
        return *list->rowViews()[static_cast<std::size_t>(row)]->view;
    }
};

TEST_F(SaveSlotListTest, SaveModeListsTwentyNumberedSlotsAndLoadModePutsTheSpecialSlotsFirst) {
    // The save is made before the list is refreshed, which gives one occupied row to compare with
    // the empty ones.
    SaveAt(3, 1);
    auto* save = MakeList(0);
    save->Refresh();
    ASSERT_EQ(save->rowViews().size(), 20u);
    EXPECT_EQ(View(save, 0).numberLabel->text(), "1");
    EXPECT_EQ(View(save, 19).numberLabel->text(), "20");
    EXPECT_EQ(View(save, 2).leaderNameLabel->text(), "Ada");
    EXPECT_TRUE(View(save, 2).dataPartA->activeSelf());
    EXPECT_EQ(View(save, 4).statusLabel->text(), Text(MessageKeys::SlotEmpty));
    EXPECT_TRUE(View(save, 4).emptyPart->activeSelf());

    auto* load = MakeList(1);
    load->Refresh();
    load->SetActive(true, true, true);
    load->UpdateInput();
    ASSERT_EQ(load->rowViews().size(), 22u);
    EXPECT_EQ(load->rows()[0].slotId, game::SaveManager::kSpecialSlotA);
    EXPECT_EQ(load->rows()[1].slotId, game::SaveManager::kSpecialSlotB);
    EXPECT_EQ(View(load, 0).captionLabel->text(), Text(MessageKeys::SlotSpecialA));
    EXPECT_EQ(View(load, 1).captionLabel->text(), Text(MessageKeys::SlotSpecialB));
    EXPECT_FALSE(View(load, 0).numberLabel->gameObject()->activeSelf()) << "the special slots have no number";
    EXPECT_EQ(View(load, 0).captionLabel->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_EQ(View(load, 2).numberLabel->text(), "1");
    EXPECT_EQ(View(load, 21).numberLabel->text(), "20");
    // Slot 3 would be row 2, and the two special slots ahead of it move it to row 4.
    EXPECT_EQ(load->cursorRow(), 4) << "slot 3, the newest save";
    EXPECT_EQ(View(load, 4).leaderNameLabel->text(), "Ada");
}

TEST_F(SaveSlotListTest, ASlotWhoseFileDoesNotReadShowsTheDamagedTextAndChangesNothing) {
    SaveAt(6, 1);
    {
        const fs::path path = SlotPath(6);
        // Half a file is still there but cannot be read, which sets a damaged slot apart from an
        // empty one.
        fs::resize_file(path, fs::file_size(path) / 2);
    }
    // Measured after the cut, so any later rewriting or removal by the loading or the list would
    // show.
    const std::uintmax_t size = fs::file_size(SlotPath(6));
    // Reads the slots again, so that the records the list shows come from the shortened file and
    // not from the good save made above.
    Run(game::SaveManager::Instance().LoadAll());
    auto* list = MakeList(0);
    list->Refresh();
    EXPECT_EQ(View(list, 5).statusLabel->text(), Text(MessageKeys::SlotDamaged));
    // A damaged slot shares the empty part with an unused one; the status text is what tells them
    // apart.
    EXPECT_TRUE(View(list, 5).emptyPart->activeSelf());
    EXPECT_FALSE(View(list, 5).dataPartA->activeSelf());
    EXPECT_EQ(fs::file_size(SlotPath(6)), size) << "showing the slot leaves its file alone";
}

TEST_F(SaveSlotListTest, KeysWrapOnAFreshPressStopWhenHeldAndPageByThreeToTheEnds) {
    auto* list = MakeList(0);
    list->Refresh();
    list->SetActive(true, true, false);
    ASSERT_EQ(list->cursorRow(), 0) << "no save: the first row";

    Tap(list, KeyCode::UpArrow);
    EXPECT_EQ(list->cursorRow(), 19) << "a fresh Up on the first row wraps";
    Tap(list, KeyCode::DownArrow);
    EXPECT_EQ(list->cursorRow(), 0) << "a fresh Down on the final row wraps";

    list->SetCursorRow(17);
    // Next gives the number of the coming frame, so the hold covers exactly the 90 frames stepped
    // below. From row 17 two moves reach the end, and the rest of the hold would reveal a wrap to
    // row 0.
    const std::int64_t from = Next();
    script->Hold(KeyCode::DownArrow, from, from + 90);
    Step(list, 90);
    EXPECT_EQ(list->cursorRow(), 19) << "a held key stops at the final row";

    struct Case {
        int from;
        KeyCode key;
        int to;
    };
    // X moves three rows down and Z three up, cut off at the ends: 10 + 3 gives 13 and 19 - 3
    // gives 16, but 18 + 3 stops at 19 and 1 - 3 at 0.
    const Case cases[] = {
        {18, KeyCode::X, 19}, {10, KeyCode::X, 13}, {1, KeyCode::Z, 0}, {19, KeyCode::Z, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        list->SetCursorRow(c.from);
        // Cleared after the cursor is placed, so only the sound of the tap is left to compare.
        list->played.clear();
        Tap(list, c.key);
        EXPECT_EQ(list->cursorRow(), c.to);
        EXPECT_EQ(list->played, std::vector<std::int32_t>{2}) << "the move sound, also when clamped";
    }
}

TEST_F(SaveSlotListTest, DecideNamesTheRowCancelBacksOutAndTheCursorFollowsTheNewestSaveUnlessRemembered) {
    // The second argument orders the saves in time. The newer save is in the lower slot, so a list
    // that went by slot number instead would land on the wrong row.
    SaveAt(5, 1);
    SaveAt(2, 2);
    auto* list = MakeList(0);
    int decided = 0;
    int backed = 0;
    list->onDecide = [&] { ++decided; };
    list->onCancel = [&] { ++backed; };
    list->Refresh();
    list->SetActive(true, true, false);
    EXPECT_EQ(list->cursorRow(), 1) << "slot 2 is the newest";

    Tap(list, KeyCode::Return);
    EXPECT_EQ(decided, 1);
    // The record is optional, so its presence is asserted before it is read.
    ASSERT_TRUE(list->selectedRecord().has_value());
    EXPECT_EQ(list->selectedRecord()->slotId, 2);
    EXPECT_EQ(list->selectedTitle(), Text(MessageKeys::SlotCaption) + "2");
    list->played.clear();
    Tap(list, KeyCode::Backspace);
    EXPECT_EQ(backed, 1);
    EXPECT_EQ(list->played, std::vector<std::int32_t>{902});

    EXPECT_EQ(list->selectedRowObject(), list->rowViews()[1]->gameObject());

    // The rows' own click targets act on the list.
    list->rowViews()[6]->Click();
    EXPECT_EQ(list->cursorRow(), 6) << "a click on another row moves the cursor";
    // Still the one decision made with the Return key: the first click on another row only selects
    // it.
    EXPECT_EQ(decided, 1);
    list->rowViews()[6]->Click();
    EXPECT_EQ(decided, 2) << "a second click decides";
    EXPECT_EQ(list->selectedRowObject(), list->rowViews()[6]->gameObject());

    // With cursor memory on, activating again leaves the cursor on row 6 although slot 2 is still
    // the newest save.
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    list->SetActive(true, true, false);
    EXPECT_EQ(list->cursorRow(), 6) << "cursor memory keeps the row";
    // Turning the setting off again brings back the rule of the newest save, row 1, and leaves the
    // shared configuration switched off.
    game::ConfigManager::Instance().SetCursorMemoryOn(false);
    list->SetActive(true, true, false);
    EXPECT_EQ(list->cursorRow(), 1);
}

}  // namespace

namespace {

// Adds nothing to the shared fixture; it gives the indicator test a suite of its own.
class SaveSlotIndicatorTest : public slot_list_test::SlotListFixture {};

TEST_F(SaveSlotIndicatorTest, TheIndicatorsFollowTheScrollViewAndAFittingListShowsNeither) {
    game::owned::SaveSlotList* list = MakeList(0);
    list->upIndicator = popup_test::Child(list->gameObject(), "Up");
    list->downIndicator = popup_test::Child(list->gameObject(), "Down");
    // This view stands beside the slot list and does not hold its rows: the indicators depend only
    // on the scroll state of the view they are given.
    game::RecyclingListView* view = list_test::MakeList(1, 1, 1);
    list->scrollView = view;
    list->SetActive(true, true, false);
    Step(list);
    EXPECT_FALSE(list->upIndicator->activeSelf()) << "the content fits";
    EXPECT_FALSE(list->downIndicator->activeSelf());

    // The content is now taller than the view, so there is something to scroll and the indicators
    // come into play.
    view->content->set_sizeDelta({1.0f, 900.0f});
    // Position 1 is the top and 0 the bottom. The top shows only the down indicator, the middle
    // shows both, and 0.0001 already counts as the bottom although it is not quite 0.
    const struct {
        float position;
        bool up;
        bool down;
    } cases[] = {{1.0f, false, true}, {0.5f, true, true}, {0.0001f, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        view->scrollRect->set_verticalNormalizedPosition(c.position);
        // The indicators are brought up to date by the list's step, not by setting the position.
        Step(list);
        EXPECT_EQ(list->upIndicator->activeSelf(), c.up);
        EXPECT_EQ(list->downIndicator->activeSelf(), c.down);
    }
}

// A save list whose twenty 50-high rows lie in the content of a scroll view 200 high: four rows in view.
class SaveSlotScrollTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("SlotView");
        dynamic_cast<eng::RectTransform*>(root->transform())->set_sizeDelta({334.0f, 200.0f});
        auto* scroll = root->AddComponent<eng::ScrollRect>();
        eng::GameObject* viewport = popup_test::Child(root, "Viewport");
        scroll->viewport = dynamic_cast<eng::RectTransform*>(viewport->transform());
        scroll->viewport->set_sizeDelta({300.0f, 200.0f});
        eng::GameObject* content = popup_test::Child(viewport, "Content");
        scroll->content = dynamic_cast<eng::RectTransform*>(content->transform());
        // Twenty rows of 50 make 1000; less the 200 in view, 800 are left to scroll, which is the
        // range RowsScrolled works with.
        scroll->content->set_sizeDelta({300.0f, 1000.0f});
        view = root->AddComponent<game::ScrollViewBase>();
        view->scrollRect = scroll;

        list = eng::GameObject::CreateUI("SlotList")->AddComponent<slot_list_test::RecordingList>();
        list->rowParent = content;
        list->rowBuilder = [](eng::GameObject* rowParent) {
            return slot_row_test::BuildRow(popup_test::Child(rowParent, "Row"));
        };
        list->cursorMark = popup_test::Child(list->gameObject(), "Cursor");
        list->scrollView = view;
        // Init makes the row views, so it must come before the loop that places them.
        list->Init(0);
        // Nothing in this object tree lays the rows out, so each gets its size and its centre
        // here: row 0 at -25, row 4 at -225. The scrolling checks depend on these places.
        for (std::size_t i = 0; i < list->rowViews().size(); ++i) {
            auto* rect = dynamic_cast<eng::RectTransform*>(list->rowViews()[i]->transform());
            rect->set_sizeDelta({300.0f, 50.0f});
            rect->set_localPosition({0.0f, -(static_cast<float>(i) * 50.0f + 25.0f), 0.0f});
        }
        list->Refresh();
    }
    // How far the content is scrolled down, in rows.
    float RowsScrolled() const {
        // The normalized position falls from 1 at the top to 0 at the bottom: 0.75 means a quarter
        // of 800, that is 200 or four rows.
        return (1.0f - view->scrollRect->verticalNormalizedPosition()) * 800.0f / 50.0f;
    }

    game::ScrollViewBase* view = nullptr;
    slot_list_test::RecordingList* list = nullptr;
};

TEST_F(SaveSlotScrollTest, TheCursorRowIsScrolledBackIntoViewAndTheFinalSlotsShowTheFinalPageFull) {
    list->SetActive(true, true, false);
    ASSERT_EQ(list->cursorRow(), 0);
    EXPECT_NEAR(RowsScrolled(), 0.0f, 1e-3f);
    EXPECT_NEAR(list->bottomThreshold, 0.0001f, 1e-6f) << "measured at the final page";

    for (int i = 0; i < 4; ++i)
        Tap(list, KeyCode::DownArrow);
    // Row 4 spans 200 to 250, just below the first view. Scrolling by two rows shows 100 to 300,
    // with row 4 as the third from the top.
    ASSERT_EQ(list->cursorRow(), 4);
    EXPECT_NEAR(RowsScrolled(), 2.0f, 1e-3f) << "below the view: the row ends a page of three";
    for (int i = 0; i < 3; ++i)
        Tap(list, KeyCode::UpArrow);
    // Rows 3 and 2 were still in view on the way up; row 1 spans 50 to 100 and lay above the edge
    // at 100, so the view moves to 50.
    ASSERT_EQ(list->cursorRow(), 1);
    EXPECT_NEAR(RowsScrolled(), 1.0f, 1e-3f) << "above the view: the row comes first";
    Tap(list, KeyCode::X);
    // The view now covers 50 to 250 and row 4 ends exactly at 250, so it counts as in view.
    ASSERT_EQ(list->cursorRow(), 4);
    EXPECT_NEAR(RowsScrolled(), 1.0f, 1e-3f) << "a row in view scrolls nothing";
    EXPECT_TRUE(list->downIndicator == nullptr || list->downIndicator->activeSelf());

    // The mouse wheel scrolls the rows a step a frame, towards the top when turned up.
    const float before = view->scrollRect->verticalNormalizedPosition();
    // The list sits one row down, at position 0.9375, which leaves room for a step towards the
    // top.
    script->Wheel(1.0f, Next());
    Step(list);
    EXPECT_NEAR(view->scrollRect->verticalNormalizedPosition(), before + game::WheelScroller::kDefaultSpeed,
                1e-5f);

    // The slot is written after the list was filled, so Refresh has to run before SetActive can
    // find it as the newest.
    SaveAt(19, 5);
    list->Refresh();
    list->SetActive(true, true, true);
    ASSERT_EQ(list->cursorRow(), 18) << "the newest save, slot 19";
    // 800 / 50 = 16 is the whole range: the content stands at its end and no blank space shows
    // below the final row.
    EXPECT_NEAR(RowsScrolled(), 16.0f, 1e-3f) << "the final page, rows 18 to 20 of the list, shown full";
}

}  // namespace
