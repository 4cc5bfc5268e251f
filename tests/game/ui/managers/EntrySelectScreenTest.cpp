/*
 * Checks the entry selection screen from three sides: its state machine through recorded hook
 * calls, its selection and cursor through the entries bound to it, and its static helpers for
 * scrolling, pictures, captions and filtering. Entries carry little more than a master id, which
 * the helpers follow through the loaded master data to a record. Picture tests run
 * LoadEntrySprites() to its end before asking BuildEntryView() for the result. Scrolling tests use
 * a list of 20 items in which not every item has a row object, since the cases with and without a
 * row behave differently.
 */
#include "game/ui/managers/EntrySelectScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/EntrySelectFixture.h"
#include "game/ui/managers/HostedListPanel.h"
#include "game/ui/widgets/AnimatedSelectable.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using entry_select_test::RecordingEntryScreen;
using game::EntrySelectScreen;
using game::EntryView;
using game::ItemRowRecord;

// Sets the master id alone; the other fields keep their defaults, so a test that needs a text or a
// mark adds it itself.
ItemRowRecord EntryOf(std::int32_t id) {
    ItemRowRecord row;
    row.masterId = id;
    return row;
}

class EntrySelectScreenTest : public EntrySelectFixture {
protected:
    EntrySelectScreenTest() {
        screen = eng::GameObject::CreateUI("Screen")->AddComponent<RecordingEntryScreen>();
    }

    RecordingEntryScreen* screen = nullptr;
};

TEST_F(EntrySelectScreenTest, TheMachineRunsTheCurrentStatesUpdateAndRefusesAnUnknownState) {
    screen->Initialize();
    EXPECT_EQ(screen->calls, std::vector<std::string>{"enter 0"});
    // The request itself enters state 5 without waiting for Update(). That entry is dropped by the
    // clear below, so a second "enter 5" from Update() would show.
    screen->RequestState(5);
    screen->calls.clear();
    screen->Update();
    EXPECT_EQ(screen->calls, std::vector<std::string>{"update 5"}) << "requested = current: the update only";
    EXPECT_EQ(screen->CurrentState(), 5);
    // State 9 is one past the last state with a hook, and asking for it throws instead of being
    // ignored.
    EXPECT_THROW(screen->RequestState(9), eng::KeyNotFoundException);
}

TEST_F(EntrySelectScreenTest, SelectingARowMarksOnlyItAndAnIndexOutsideMarksNone) {
    struct Case {
        std::int32_t index;
        int marked;  // -1: none
    };
    // Index 3 is one past the end of the three rows and -1 is before the start, so both edges of
    // the range are tried.
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{3, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.index);
        std::vector<ItemRowRecord> rows{EntryOf(1), EntryOf(2), EntryOf(3)};
        // One row starts out marked, so each case also shows that the old mark is cleared. For
        // index 3 no new row is chosen, and still none may stay marked.
        rows[2].selected = true;
        ItemRowRecord* row = EntrySelectScreen::SelectRow(c.index, rows);
        // The answer points into the caller's own vector, so it is good only until that vector
        // reallocates or goes away.
        EXPECT_EQ(row, c.marked < 0 ? nullptr : &rows[static_cast<std::size_t>(c.marked)]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rows[static_cast<std::size_t>(i)].selected, i == c.marked) << i;
    }
}

TEST_F(EntrySelectScreenTest, ResettingKeepsTheCursorOnlyWithCursorMemoryAndUndimsIt) {
    for (const bool memory : {true, false}) {
        SCOPED_TRACE(memory);
        game::ConfigManager::Instance().SetCursorMemoryOn(memory);
        screen->entryCursor = game::MenuCursor::Create(parent, false);
        // Index 3 lies past the two entries bound below, yet it is kept when cursor memory is on:
        // the reset does not fit the cursor to the entries. With memory off it goes back to 0.
        screen->entryCursor->SetIndex(3);
        screen->entryCursor->SetDimmed(true);
        // The screen accepts entries without a list, so the reset can be checked on the entries
        // alone.
        screen->BindList(nullptr, {EntryOf(1), EntryOf(2)});
        screen->entries()[1].selected = true;
        screen->SetPending(true);
        screen->ResetView();
        EXPECT_EQ(screen->entryCursor->Index(), memory ? 3 : 0);
        EXPECT_FALSE(screen->entryCursor->IsDimmed());
        EXPECT_FALSE(screen->entries()[1].selected);
        EXPECT_FALSE(screen->pending());
    }
}

TEST_F(EntrySelectScreenTest, ScrollingLeavesARowInViewAloneAndBringsAnUnshownOneToTheTopFirst) {
    game::RecyclingListView* list = list_test::MakeList(9, 4, 1);
    // Position 1 is the top of the list, and scrolling to a later item lowers it.
    list->scrollRect->set_verticalNormalizedPosition(1.0f);
    screen->BindList(list, std::vector<ItemRowRecord>(20, EntryOf(1)));
    ASSERT_NE(list->GetRowById(0), nullptr);
    EntrySelectScreen::ScrollToRow(list, 0, list->GetRowById(0), 0);
    // With alignment 0 and no row object, the call does nothing, although item 5 is a valid item.
    // Compare the last call of this test, where alignment 1 scrolls without a row.
    EntrySelectScreen::ScrollToRow(list, 5, nullptr, 0);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), 1.0f) << "in view, or no row: nothing";

    // A pooled row: the callback before any frame, and the routine ends at once.
    int done = 0;
    EXPECT_EQ(Run(screen, EntrySelectScreen::ScrollToRowLater(list, 2, [&done] { ++done; })), 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), 1.0f);
    // No row shows item 15: scrolled to the top edge and called back in the first step, ended a frame later.
    ASSERT_EQ(list->GetRowById(15), nullptr);
    // Started by hand and not through Run(), so the state between the first step and the end can
    // be looked at.
    eng::Coroutine later =
        screen->StartCoroutine(EntrySelectScreen::ScrollToRowLater(list, 15, [&done] { ++done; }));
    EXPECT_EQ(done, 2);
    EXPECT_LT(list->scrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_NE(list->GetRowById(15), nullptr);
    EXPECT_FALSE(later.IsFinished());
    Frames(1);
    EXPECT_TRUE(later.IsFinished());

    const float scrolled = list->scrollRect->verticalNormalizedPosition();
    // The list still stands at item 15 here, so going back to item 0 must raise the position.
    EntrySelectScreen::ScrollToRow(list, 0, nullptr, 1);
    EXPECT_GT(list->scrollRect->verticalNormalizedPosition(), scrolled) << "alignment 1 needs no row";
}

TEST_F(EntrySelectScreenTest, TheHostedPanelsScrollBringsAnUnshownRowInAndEndsWithoutAFrame) {
    // The same list and items as in the test above, so any difference lies in the routine:
    // ScrollToRowLater() holds on for one frame after it has had to scroll, ScrollToRowNow() does
    // not.
    game::RecyclingListView* list = list_test::MakeList(9, 4, 1);
    list->scrollRect->set_verticalNormalizedPosition(1.0f);
    screen->BindList(list, std::vector<ItemRowRecord>(20, EntryOf(1)));
    int done = 0;
    // A row shows item 2: left where it is.
    EXPECT_EQ(Run(screen, game::HostedListPanel::ScrollToRowNow(list, 2, [&done] { ++done; })), 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(list->scrollRect->verticalNormalizedPosition(), 1.0f);
    // No row shows item 15: scrolled there and called back, and the routine is over before any frame.
    ASSERT_EQ(list->GetRowById(15), nullptr);
    eng::Coroutine now =
        screen->StartCoroutine(game::HostedListPanel::ScrollToRowNow(list, 15, [&done] { ++done; }));
    EXPECT_EQ(done, 2);
    EXPECT_NE(list->GetRowById(15), nullptr);
    EXPECT_TRUE(now.IsFinished());
    // A list that is gone still calls back.
    EXPECT_EQ(Run(screen, game::HostedListPanel::ScrollToRowNow(nullptr, 3, [&done] { ++done; })), 0);
    EXPECT_EQ(done, 3);
}

TEST_F(EntrySelectScreenTest, AnEntrysPicturesLoadThenShowWithItsCaptionAndRecord) {
    int done = 0;
    const ItemRowRecord tonic = EntryOf(1);
    // A count above 0 shows that the routine really waited for a load. It also rules out -1, which
    // Run() gives for a routine that never ended.
    EXPECT_GT(Run(screen, EntrySelectScreen::LoadEntrySprites(tonic, [&done] { ++done; })), 0);
    EXPECT_EQ(done, 1);
    const EntryView view = EntrySelectScreen::BuildEntryView(&tonic);
    EXPECT_EQ(view.caption, "A tonic of mistwood herbs");
    EXPECT_NE(view.picture, nullptr);
    EXPECT_NE(view.secondPicture, nullptr);
    // Master id 1 leads to record 201: the view carries the id of the record, not that of the
    // item.
    EXPECT_EQ(view.recordId, 201);
    EXPECT_EQ(EntrySelectScreen::GetEntryCaption(tonic), "A tonic of mistwood herbs");

    // Clearwater's group has no second picture: none is fetched and none is waited for.
    const ItemRowRecord water = EntryOf(3);
    EXPECT_GT(Run(screen, EntrySelectScreen::LoadEntrySprites(water, [&done] { ++done; })), 0);
    // The callback comes once per routine, not once per picture: the count goes from 1 to 2
    // although this entry has only one.
    EXPECT_EQ(done, 2);
    const EntryView waterView = EntrySelectScreen::BuildEntryView(&water);
    EXPECT_NE(waterView.picture, nullptr);
    EXPECT_EQ(waterView.secondPicture, nullptr);

    screen->SetCurrentEntry(tonic);
    EXPECT_EQ(screen->GetEntryId(), 1);
    EXPECT_EQ(screen->GetEntryRecordId(), 201);
}

TEST_F(EntrySelectScreenTest, ABrokenRecordChainGivesTheEmptyViewAndCallsBackAtOnce) {
    // Neither a sword (11) nor id 0 has an entry record: the hook answers 0.
    for (const std::int32_t id : {11, 0}) {
        SCOPED_TRACE(id);
        const ItemRowRecord entry = EntryOf(id);
        int done = 0;
        // No frame is spent, but the callback still runs, so a caller that waits for it goes on
        // even when there is nothing to load.
        EXPECT_EQ(Run(screen, EntrySelectScreen::LoadEntrySprites(entry, [&done] { ++done; })), 0);
        EXPECT_EQ(done, 1);
        const EntryView view = EntrySelectScreen::BuildEntryView(&entry);
        EXPECT_TRUE(view.caption.empty());
        EXPECT_EQ(view.picture, nullptr);
        EXPECT_EQ(view.secondPicture, nullptr);
        EXPECT_EQ(view.recordId, 0);
        screen->SetCurrentEntry(entry);
        // An entry without a record can still be the current one. Its record id is then 0, the
        // same value the empty view carries.
        EXPECT_EQ(screen->GetEntryRecordId(), 0);
    }
    EXPECT_EQ(EntrySelectScreen::BuildEntryView(nullptr).recordId, 0);
}

TEST_F(EntrySelectScreenTest, TheEntriesAreTheFirstListsItemsButEquipment) {
    // Three tonics make one row, because the list holds one row per item and not per piece. The
    // sword is added between the two others, so the filter has to drop it from the middle: 1, 11,
    // 4 becomes 1, 4.
    game::PartyRules::AddItemById(1, 3);   // Herb Tonic
    game::PartyRules::AddItemById(11, 1);  // a sword: kind 2
    game::PartyRules::AddItemById(4, 1);   // Smelling Salts
    std::vector<std::int32_t> ids;
    for (const ItemRowRecord& row : EntrySelectScreen::GetEntryItems())
        ids.push_back(row.masterId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 4}));
}

TEST_F(EntrySelectScreenTest, TheDescriptionShowsTheWrappedLongTextOnlyWhenItHasOne) {
    eng::GameObject* container = eng::GameObject::CreateUI("Description");
    // Starts hidden, so the call below can be seen to show it.
    container->SetActive(false);
    auto* label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    auto* button = eng::GameObject::CreateUI("More")->AddComponent<game::AnimatedSelectable>();
    button->selectable = button->gameObject()->AddComponent<eng::Button>();
    std::vector<ItemRowRecord> rows{EntryOf(1), EntryOf(2)};
    rows[0].description = "Short";
    rows[0].extraText = "  Longer words  ";
    rows[1].description = "Plain";
    // Only spaces and a line break: not an empty string, but it must count as having no long text.
    rows[1].extraText = " \n ";

    screen->SetDescription(0, rows, container, label, true, button);
    EXPECT_TRUE(container->activeSelf());
    // The text is searched for and not compared whole, since the wrapped form need not equal the
    // field.
    EXPECT_NE(label->text().find("Longer words"), std::string::npos) << label->text();
    EXPECT_TRUE(button->IsInteractable());
    screen->SetDescription(0, rows, container, label, false, button);
    EXPECT_EQ(label->text(), "Short") << "no wrap: the short text";
    screen->SetDescription(1, rows, container, label, true, button);
    EXPECT_EQ(label->text(), "Plain") << "a blank long text is none";
    EXPECT_FALSE(button->IsInteractable());
    // Index 2 is one past the two rows. It is answered with an empty label, and the button stays
    // off as the call before left it.
    screen->SetDescription(2, rows, container, label, true, button);
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(button->IsInteractable()) << "past the end: nothing else changes";
}

}  // namespace

namespace {

TEST_F(EntrySelectScreenTest, ARowClickMovesTheCursorAndRefreshesTheSelectionAlsoOnTheSelectedRow) {
    screen->entryCursor = game::MenuCursor::Create(parent, false);
    screen->BindList(nullptr, {EntryOf(4), EntryOf(5), EntryOf(6)});
    // Row 2 comes twice, so the second click lands on the row already selected and must leave it
    // selected, not switch it off. The click on row 0 must then clear row 2.
    for (const std::int32_t row : {2, 2, 0}) {
        SCOPED_TRACE(row);
        screen->OnRowClicked(row);
        EXPECT_EQ(screen->entryCursor->Index(), row);
        ASSERT_TRUE(screen->currentEntry().has_value());
        // The ids are 4, 5 and 6 in row order, so row 2 must give 4 + 2 = 6.
        EXPECT_EQ(screen->currentEntry()->masterId, 4 + row);
        for (std::size_t i = 0; i < screen->entries().size(); ++i)
            EXPECT_EQ(screen->entries()[i].selected, static_cast<std::int32_t>(i) == row);
    }
    // A click past the entries leaves no current entry.
    screen->OnRowClicked(7);
    EXPECT_FALSE(screen->currentEntry().has_value());
}

TEST_F(EntrySelectScreenTest, ARowIsActiveOnlyWhileItsObjectIsActiveAndItIsEnabled) {
    auto* row = eng::GameObject::CreateUI("Row")->AddComponent<eng::Text>();
    EXPECT_TRUE(EntrySelectScreen::IsActiveRow(row));
    row->set_enabled(false);
    EXPECT_FALSE(EntrySelectScreen::IsActiveRow(row));
    // Enabled again before the object is deactivated, so the next check fails the row for that one
    // reason and not for the earlier one.
    row->set_enabled(true);
    row->gameObject()->SetActive(false);
    EXPECT_FALSE(EntrySelectScreen::IsActiveRow(row));
    EXPECT_FALSE(EntrySelectScreen::IsActiveRow(nullptr));
}

}  // namespace
