/*
 * Tests the owned item list from its plain rules up to the full screen behaviour. The step and
 * order rules are static functions and run without a panel. The next group drives a panel without
 * a list view: items go into the party data, a start call builds the rows, and taps reach the
 * panel through hand-made ticks. The last group adds a recycling list, cursors and scroll markers
 * to the same fixture, so it can check which row a cursor follows and how far the list has
 * scrolled. Items must be owned or blocked before the start call, since the rows are built there.
 */
#include "game/menu/owned/OwnedItemListPanel.h"

#include <gtest/gtest.h>

#include "engine/anim/PositionConstraint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/hooks/ListScrollRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/ScrollMarkers.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/ui/managers/ItemRowView.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/WheelScroller.h"

#include <memory>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using eng::KeyCode;
using game::owned::OwnedItemListPanel;
using Step = OwnedItemListPanel::Step;
using Ids = std::vector<std::int32_t>;

// Entries run left to right in pairs, so nine of them give rows 0-1, 2-3, 4-5, 6-7 and a lone 8.
// Up and down move by 2, left and right by 1. A held key stops at the ends, and only a fresh press
// goes round.
TEST(OwnedItemListStepTest, TwoColumnsOfNineEntriesWrapOnlyOnAFreshPress) {
    struct Case {
        Step step;
        std::int32_t from;
        bool fresh;
        std::int32_t to;
    };
    // Down from 7 would reach 9, past the end, but a further row exists, so it lands on 8. Up from
    // 1 on a fresh press goes to 7, the lowest entry of the second column, while up from 0 goes to
    // 8.
    const Case cases[] = {
        {Step::Down, 7, false, 8},  // the final row holds one entry, in the first column
        {Step::Down, 8, true, 0},      {Step::Down, 8, false, 8},   {Step::Down, 6, false, 8},
        {Step::Up, 1, true, 7},        {Step::Up, 0, true, 8},      {Step::Up, 1, false, 1},
        {Step::Right, 8, true, 0},     {Step::Right, 8, false, 8},  {Step::Left, 0, true, 8},
        {Step::PageDown, 1, false, 8}, {Step::PageUp, 7, false, 1}, {Step::PageUp, 6, false, 0},
        {Step::PageDown, 8, false, 8},
    };
    for (const Case& c : cases) {
        // Adds the step and the starting index to a failure message, as the loop would otherwise
        // report the same line for each case.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.step) << " from " << c.from);
        EXPECT_EQ(OwnedItemListPanel::StepIndex(c.step, c.from, 9, c.fresh), c.to);
    }
    // Ten entries: a page down from the first column stays in it; a page up into the first row keeps the
    // second column.
    EXPECT_EQ(OwnedItemListPanel::StepIndex(Step::PageDown, 2, 10, false), 8);
    // Index 5 is in the second column, so the page up stops at 1 and not at 0.
    EXPECT_EQ(OwnedItemListPanel::StepIndex(Step::PageUp, 5, 30, false), 1);
    EXPECT_EQ(OwnedItemListPanel::StepIndex(Step::Down, 0, 0, true), 0) << "an empty list does not move";
}

TEST(OwnedItemListStepTest, ARearrangedOrderKeepsTheItemsNotShownAfterTheShownOnes) {
    // The shown ids come first in their new order. From the saved list only 9 and 7 are not among
    // them, and they follow in the order they were saved in.
    EXPECT_EQ(OwnedItemListPanel::MergeOrder({3, 1, 2}, {1, 9, 2, 3, 7}), (Ids{3, 1, 2, 9, 7}));
    // With nothing saved yet the shown order is the whole result.
    EXPECT_EQ(OwnedItemListPanel::MergeOrder({2, 1}, {}), (Ids{2, 1}));
}

// Keeps the sound numbers in a list, so a test can tell a refused decide from a silent one.
class OwnedItemListPanelRecordingPanel : public OwnedItemListPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class OwnedItemListPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        // Two of each item, so the test of the empty list has to remove two of each to get rid of
        // them.
        for (std::int32_t id : {1, 2, 3})
            game::PartyRules::AddItemById(id, 2);
        panel = eng::GameObject::CreateUI("Items")->AddComponent<OwnedItemListPanelRecordingPanel>();
        // Only the id is kept, as the row pointer belongs to the panel and its rows are built anew
        // by later start calls.
        panel->onItemDecided = [this](const game::owned::OwnedItemRow* row) { decided.push_back(row->id); };
    }
    // Runs frames and ticks the panel by hand after each one, so the frame's input is in place
    // when the panel looks at it. Inside the fixture this name hides the Step alias above.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            panel->Tick();
        }
    }
    void Tap(KeyCode key) {
        // A frame without the key comes first, so two taps of the same key in a row count as two
        // fresh presses and not as one held key.
        Step();
        script->Tap(key, Next());
        Step();
    }
    // Reads the listed ids in their shown order, which lets a test compare content and order in
    // one check.
    Ids Shown() const {
        Ids ids;
        for (const auto& row : panel->rows())
            ids.push_back(row.id);
        return ids;
    }

    OwnedItemListPanelRecordingPanel* panel = nullptr;
    Ids decided;
};

TEST_F(OwnedItemListPanelTest, AnEmptyListSaysSo) {
    for (std::int32_t id : {1, 2, 3})
        game::PartyRules::RemoveItemById(id, 2);
    panel->emptyMessage = popup_test::Child(panel->gameObject(), "Empty")->AddComponent<eng::Text>();
    panel->StartSelect(false);
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_EQ(panel->emptyMessage->text(), Text(game::MessageKeys::ItemListEmpty));
    // With no row under the cursor a decide must report nothing; the panel may not reach into the
    // empty list.
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty());
}

TEST_F(OwnedItemListPanelTest, SelectReportsAUsableItemAndRefusesOneThatIsNot) {
    // A blocked item stays in the list and keeps its place; only its enabled flag goes off, so the
    // cursor can still stop on it.
    game::UserDataManager::Instance().AddToIntListA(2);  // item 2 is blocked
    panel->StartSelect(false);
    ASSERT_EQ(Shown(), (Ids{1, 2, 3}));
    EXPECT_FALSE(panel->rows()[1].enabled);
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, Ids{1});
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(panel->cursorIndex(), 1);
    // Clears the sound of the cursor step, so the list holds just what the refused decide plays.
    panel->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, Ids{1}) << "nothing reported";
    EXPECT_EQ(panel->played, Ids{4});
}

TEST_F(OwnedItemListPanelTest, ArrangingSwapsTwoItemsSavesTheOrderAndKeepsHiddenOnesAfterThem) {
    // The saved order begins with 4 and 3. Item 4 is not owned and is left out, 3 comes first, and
    // the owned items without a saved place follow as 1 and 2.
    game::PartyRules::SetTrackedIds(Ids{4, 3});  // item 4 is not owned now
    panel->StartArrange();
    ASSERT_EQ(Shown(), (Ids{3, 1, 2}));
    // Picks item 3 in row 0 as the first of the two to swap. The panel then waits for the partner,
    // whose index moves apart from the cursor's.
    Tap(KeyCode::Return);
    EXPECT_EQ(panel->mode(), OwnedItemListPanel::kPartner);
    // Down moves by a whole line of two, from index 0 to 2, so item 2 becomes the partner of item
    // 3.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(panel->partnerIndex(), 2);
    Tap(KeyCode::Return);
    Step(2);
    EXPECT_EQ(panel->mode(), OwnedItemListPanel::kArrange);
    EXPECT_EQ(Shown(), (Ids{2, 1, 3}));
    // The swap turns 3, 1, 2 into 2, 1, 3, and the hidden 4 is put after them. Had only the shown
    // rows been saved, item 4 would have lost its place in the order.
    EXPECT_EQ(game::UserDataManager::Instance().GetTrackedIds(), (Ids{2, 1, 3, 4}));
    EXPECT_EQ(panel->cursorIndex(), 2) << "the cursor stays on the moved item";

    // Picks a first item again and then backs out, so the order checked below must be the one
    // saved by the swap above.
    Tap(KeyCode::Return);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(panel->mode(), OwnedItemListPanel::kArrange) << "Cancel in the partner mode saves nothing";
    EXPECT_EQ(game::UserDataManager::Instance().GetTrackedIds(), (Ids{2, 1, 3, 4}));
}

TEST_F(OwnedItemListPanelTest, TheDetailKeySwitchesToTheExtraTextOnlyOnARowThatHasOne) {
    // Added before StartSelect, since the rows and their extra texts are built there.
    game::PartyRules::AddItemById(17, 1);  // the charm: its parameter lines are its extra text
    panel->description = popup_test::Child(panel->gameObject(), "Description")->AddComponent<eng::Text>();
    std::vector<bool> reported;
    // Collects each report, so the test sees both the value and that one press reports only once.
    panel->onDetailChanged = [&reported](bool detail) { reported.push_back(detail); };
    panel->StartSelect(false);
    ASSERT_EQ(Shown(), (Ids{1, 2, 3, 17}));
    const auto& charm = panel->rows()[3];
    ASSERT_FALSE(charm.extraText.empty());
    EXPECT_TRUE(panel->rows()[0].extraText.empty());

    panel->played.clear();
    // The cursor is on row 0, which has no extra text, so the key must leave the mode, the
    // description and the sounds alone.
    Tap(KeyCode::Q);
    EXPECT_TRUE(panel->played.empty()) << "no extra text: nothing switches, nothing sounds";
    EXPECT_FALSE(panel->detailMode());
    EXPECT_EQ(panel->description->text(), panel->rows()[0].description);

    // Moves the cursor straight to the charm in row 3, without the sounds that key steps would add
    // to the list.
    panel->SetCursorIndex(3);
    Tap(KeyCode::Q);
    EXPECT_EQ(panel->played, Ids{2});
    EXPECT_TRUE(panel->detailMode());
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_EQ(panel->description->text(), panel->rows()[3].extraText);
    // A second press goes back to the plain description of the same row.
    Tap(KeyCode::Q);
    EXPECT_FALSE(panel->detailMode());
    EXPECT_EQ(panel->description->text(), panel->rows()[3].description);
}

TEST_F(OwnedItemListPanelTest, TheKeyItemModeListsTheSecondListAndHandsADecideToTheOwner) {
    // Item 4 goes into the second stored list, one piece of it. The first list still holds items 1
    // to 3, so the check for just 4 shows that the two are not mixed.
    game::UserDataManager::Instance().StoredItemsB().push_back({4, 1});
    panel->emptyMessage = popup_test::Child(panel->gameObject(), "Empty")->AddComponent<eng::Text>();
    panel->ShowKeyItems();
    EXPECT_EQ(Shown(), Ids{4});
    EXPECT_FALSE(panel->emptyMessage->gameObject()->activeSelf());
    // Cleared here so that the list shows only what the decide itself plays, which must be nothing
    // while a callback is set.
    panel->played.clear();
    Tap(KeyCode::Return);
    EXPECT_TRUE(panel->played.empty()) << "the owner decides what a key item does";
    EXPECT_EQ(decided.size(), 1u);
    // Without a callback the same key press is answered with the refusing sound, number 4, and
    // nothing is decided.
    panel->onItemDecided = nullptr;
    Tap(KeyCode::Return);
    EXPECT_EQ(panel->played, Ids{4}) << "without an owner's action a key item is only browsed";

    game::UserDataManager::Instance().StoredItemsB().clear();
    // The rows are rebuilt from the now empty list, and the message is the key items' own, not the
    // one of the normal item list.
    panel->ShowKeyItems();
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_EQ(panel->emptyMessage->text(), Text(game::MessageKeys::KeyItemListEmpty));
}

}  // namespace

namespace {

// The panel on a recycling list of two columns, one line in view, with every listed item of the sample
// owned: five items on three lines.
class OwnedItemListViewTest : public OwnedItemListPanelTest {
protected:
    void SetUp() override {
        OwnedItemListPanelTest::SetUp();
        // Items 4 and 17 join 1, 2 and 3. Five entries in two columns make three lines, the last
        // with a single entry, so index 4 is the lowest row.
        for (std::int32_t id : {4, 17})
            game::PartyRules::AddItemById(id, 1);
        view = list_test::MakeList(6, 1, 2);
        // The list and its viewport get the same height of 40, which leaves one line in view, so
        // reaching index 4 needs scrolling.
        dynamic_cast<eng::RectTransform*>(view->transform())->set_sizeDelta({334.0f, 40.0f});
        view->scrollRect->viewport->set_sizeDelta({300.0f, 40.0f});
        // Each recycled row gets the parts that the panel fills and that the tests read. The
        // cursor anchor and the marker anchor are separate objects, so a test can tell which of
        // them a cursor follows.
        for (const auto& rect : view->rows) {
            eng::GameObject* row = rect->gameObject();
            auto* parts = row->AddComponent<game::rows::ItemRowView>();
            parts->cursorAnchor = popup_test::Child(row, "Anchor");
            parts->markerAnchor = popup_test::Child(row, "Marker");
            parts->countLabel = popup_test::Child(row, "Count")->AddComponent<eng::Text>();
            auto* rowView = row->AddComponent<game::owned::RecordRowView>();
            rowView->rowView = parts;
        }
        // The view and the cursor are handed over before a start call, so the first fill already
        // goes into the rows.
        panel->listView = view;
        cursor = MakeCursor("Cursor");
        panel->firstCursor = cursor;
        panel->moreAbove = popup_test::Child(view->gameObject(), "Above");
        panel->moreBelow = popup_test::Child(view->gameObject(), "Below");
    }
    // Returns null when no row object stands for this index at the moment. Rows are reused while
    // scrolling, so a test should ask again after each move and not keep the pointer.
    game::owned::RecordRowView* RowAt(std::int32_t index) const {
        eng::GameObject* row = view->GetRowById(index);
        return row != nullptr ? row->GetComponent<game::owned::RecordRowView>() : nullptr;
    }
    // A cursor reduced to what the panel needs to place it: the component and the constraint that
    // ties it to a row's anchor.
    static game::MenuCursor* MakeCursor(const char* name) {
        eng::GameObject* cursorObject = eng::GameObject::CreateUI(name);
        auto* made = cursorObject->AddComponent<game::MenuCursor>();
        made->constraint = cursorObject->AddComponent<eng::PositionConstraint>();
        return made;
    }
    // Names the object the cursor is tied to through its constraint's first source, or null when
    // it has none. With no argument it asks for the first cursor.
    eng::GameObject* Followed(const game::MenuCursor* of = nullptr) const {
        const game::MenuCursor* which = of != nullptr ? of : cursor;
        return which->constraint->sourceCount() > 0
                   ? which->constraint->GetSource(0).sourceTransform->gameObject()
                   : nullptr;
    }

    game::RecyclingListView* view = nullptr;
    game::MenuCursor* cursor = nullptr;
};

TEST_F(OwnedItemListViewTest, RowsShowTheirRecordsTheCursorFollowsItsRowAndTheMarkersFollowTheScroll) {
    panel->StartSelect(false);
    Step();
    ASSERT_EQ(panel->rows().size(), 5u);
    ASSERT_NE(RowAt(0), nullptr);
    ASSERT_TRUE(RowAt(0)->record().has_value());
    EXPECT_EQ(RowAt(0)->record()->masterId, panel->rows()[0].id);
    // A row's click hands over the item's id, not its index, and OnRowClicked expects that same
    // id.
    EXPECT_EQ(RowAt(0)->click.value, panel->rows()[0].id);
    EXPECT_EQ(Followed(), RowAt(0)->GetCursorAnchor());
    EXPECT_FALSE(panel->moreAbove->activeSelf()) << "at the top";
    EXPECT_TRUE(panel->moreBelow->activeSelf());

    // Index 4 is on the third line and out of view at this point. The click must move the cursor,
    // scroll the line in and tie the cursor to the row now standing for index 4, but decide
    // nothing yet.
    panel->OnRowClicked(panel->rows()[4].id);  // a click on another row moves there
    EXPECT_EQ(panel->cursorIndex(), 4);
    ASSERT_NE(RowAt(4), nullptr) << "the row scrolled into view";
    EXPECT_EQ(Followed(), RowAt(4)->GetCursorAnchor());
    // The position runs from 1 at the top to 0 at the bottom, so anything below 1 means the list
    // has moved down.
    EXPECT_LT(view->scrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(decided.empty());
    EXPECT_TRUE(panel->moreAbove->activeSelf()) << "scrolled down: rows above";

    // Goes through the click action stored in the row, which also proves that the panel connected
    // the row to itself.
    RowAt(4)->click.onClick(RowAt(4)->click.value);  // a second click on it decides
    EXPECT_EQ(decided, Ids{panel->rows()[4].id});
}

TEST_F(OwnedItemListViewTest, AnUnusableRowStaysGreyAndTheCursorRowIsHighlighted) {
    game::UserDataManager::Instance().AddToIntListA(2);  // item 2 is blocked
    panel->StartSelect(false);
    Step();
    ASSERT_EQ(panel->rows()[1].id, 2);
    ASSERT_NE(RowAt(1), nullptr);
    // The count label stands for the row's colour. Item 2 is blocked and takes the dimmed colour,
    // while the cursor's own row 0 takes the highlight.
    EXPECT_EQ(RowAt(1)->rowView->countLabel->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    EXPECT_EQ(RowAt(0)->rowView->countLabel->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
}

TEST_F(OwnedItemListViewTest, TheMarkersByScrollPosition) {
    panel->StartSelect(false);
    Step();
    // The value 0.9995 still counts as the top, so a small rounding error in the scroll position
    // does not bring up the upper marker. Halfway down both markers show, and at 0 only the upper
    // one.
    const struct {
        float position;
        bool above;
        bool below;
    } cases[] = {{1.0f, false, true}, {0.9995f, false, true}, {0.5f, true, true}, {0.0f, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        view->scrollRect->set_verticalNormalizedPosition(c.position);
        // Called directly with the panel's own limits, so the rule is tested apart from how the
        // panel moves the list.
        game::lists::ScrollMarkers::Update(view, panel->moreAbove.get(), panel->moreBelow.get(),
                                           OwnedItemListPanel::kBottomPosition,
                                           OwnedItemListPanel::kTopPosition);
        EXPECT_EQ(panel->moreAbove->activeSelf(), c.above);
        EXPECT_EQ(panel->moreBelow->activeSelf(), c.below);
    }
}

TEST_F(OwnedItemListViewTest, AFittingListHidesBothMarkersAndTheViewModeHidesTheCursor) {
    // Three items are left on two lines, and the view is made 200 high, which is more than they
    // need. With nothing to scroll to, neither marker may show.
    for (std::int32_t id : {4, 17})
        game::PartyRules::RemoveItemById(id, 1);
    view->scrollRect->viewport->set_sizeDelta({300.0f, 200.0f});
    dynamic_cast<eng::RectTransform*>(view->transform())->set_sizeDelta({334.0f, 200.0f});
    panel->StartSelect(false);
    Step();
    EXPECT_FALSE(panel->moreAbove->activeSelf());
    EXPECT_FALSE(panel->moreBelow->activeSelf());
    // The view mode lists the same items without a cursor, so the click below has no row to move
    // to or decide on.
    panel->ShowList();
    Step();
    EXPECT_FALSE(cursor->gameObject()->activeSelf()) << "no cursor in the view mode";
    EXPECT_FALSE(panel->moreBelow->activeSelf());
    panel->OnRowClicked(panel->rows()[0].id);
    EXPECT_TRUE(decided.empty()) << "clicks only in the cursor modes";
}

TEST_F(OwnedItemListViewTest, SetupMakesBothCursorsUnderTheParentAndEachRelayShowsAndHidesItsCursor) {
    cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
    // Takes away the fixture's cursor, so Setup has to make the first one as well as the second.
    panel->firstCursor = nullptr;
    panel->cursorParent = popup_test::Child(panel->gameObject(), "CursorParent");
    eng::GameObject* relayObject = popup_test::Child(panel->gameObject(), "Relay");
    auto* relay = relayObject->AddComponent<game::UiComponentRef>();
    // The relay is set before Setup, which connects it to the new cursor. From then on switching
    // the relay's object on or off does the same to the cursor.
    panel->firstCursorRelay = relay;
    panel->Setup();
    ASSERT_TRUE(panel->firstCursor);
    ASSERT_TRUE(panel->secondCursor);
    // Two separate objects are needed, as picking a partner shows both cursors at the same time.
    EXPECT_NE(panel->firstCursor.get(), panel->secondCursor.get());
    EXPECT_EQ(panel->firstCursor->transform()->parent(), panel->cursorParent->transform());
    EXPECT_EQ(relay->cursor(), panel->firstCursor.get());
    EXPECT_FALSE(panel->firstCursor->gameObject()->activeSelf()) << "both hidden until a cursor mode";
    EXPECT_FALSE(panel->secondCursor->gameObject()->activeSelf());
    EXPECT_EQ(panel->mode(), OwnedItemListPanel::kIdle);

    panel->StartSelect(false);
    Step();
    EXPECT_TRUE(panel->firstCursor->gameObject()->activeSelf());
    relayObject->SetActive(false);
    EXPECT_FALSE(panel->firstCursor->gameObject()->activeSelf()) << "hiding the relay hides its cursor";
    relayObject->SetActive(true);
    EXPECT_TRUE(panel->firstCursor->gameObject()->activeSelf());
}

TEST_F(OwnedItemListViewTest, WhileThePartnerIsPickedTheFirstCursorRestsDimmedOnItsRowsMarkerAnchor) {
    // The second cursor is set before StartArrange, so it is there once the partner mode needs it.
    game::MenuCursor* second = MakeCursor("Second");
    panel->secondCursor = second;
    panel->StartArrange();
    Step();
    Tap(KeyCode::Return);  // row 0 picked: the partner next
    ASSERT_EQ(panel->mode(), OwnedItemListPanel::kPartner);
    EXPECT_TRUE(cursor->IsDimmed());
    // The partner starts on the picked row too. The first cursor therefore moves to the marker
    // anchor and leaves the cursor anchor to the second, so the two do not lie on top of each
    // other.
    EXPECT_EQ(Followed(cursor), RowAt(0)->GetMarkerAnchor());
    EXPECT_FALSE(second->IsDimmed());
    EXPECT_EQ(Followed(second), RowAt(0)->GetCursorAnchor());

    // Index 1 is on the same line as index 0, so both rows stay in view with one line showing and
    // both anchors can be checked.
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(panel->partnerIndex(), 1);
    EXPECT_EQ(Followed(second), RowAt(1)->GetCursorAnchor());
    EXPECT_EQ(Followed(cursor), RowAt(0)->GetMarkerAnchor()) << "the first stays on the picked row";

    Tap(KeyCode::Backspace);  // back to arrange: the normal look again
    ASSERT_EQ(panel->mode(), OwnedItemListPanel::kArrange);
    EXPECT_FALSE(cursor->IsDimmed());
    EXPECT_EQ(Followed(cursor), RowAt(0)->GetCursorAnchor());
}

TEST_F(OwnedItemListViewTest, APageStepBringsItsRowToTheTopWhereARowStepScrollsOnlyFarEnough) {
    // Two of the three lines in view.
    dynamic_cast<eng::RectTransform*>(view->transform())->set_sizeDelta({334.0f, 80.0f});
    // The viewport has to grow along with the list, as it decides how much of the content is in
    // view.
    view->scrollRect->viewport->set_sizeDelta({300.0f, 80.0f});
    panel->StartSelect(false);
    Step();
    // Two steps down go from 0 to 2 to 4, the final line. The position kept from here is what the
    // page step is measured against.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    ASSERT_EQ(panel->cursorIndex(), 4);
    const float byRows = view->scrollRect->verticalNormalizedPosition();
    EXPECT_LT(byRows, 1.0f) << "the final line scrolled in";

    Tap(KeyCode::Z);  // a page up: back to the first entry, at the top
    ASSERT_EQ(panel->cursorIndex(), 0);
    EXPECT_FLOAT_EQ(view->scrollRect->verticalNormalizedPosition(), 1.0f);
    Tap(KeyCode::X);  // a page down: the final entry, its line at the top as far as the list goes
    ASSERT_EQ(panel->cursorIndex(), 4);
    // Both ways end on index 4, but the page step must scroll further down than the row steps did,
    // so the position has to be strictly lower.
    EXPECT_LT(view->scrollRect->verticalNormalizedPosition(), byRows);
    EXPECT_EQ(Followed(), RowAt(4)->GetCursorAnchor());
    EXPECT_TRUE(cursor->gameObject()->activeSelf()) << "the cursor shows again on its row";

    // The mouse wheel turned up scrolls the list a step towards the top.
    const float paged = view->scrollRect->verticalNormalizedPosition();
    Step();
    script->Wheel(1.0f, Next());
    Step();
    // One notch adds one default step to the position, since up means towards 1. The small
    // tolerance covers float rounding.
    EXPECT_NEAR(view->scrollRect->verticalNormalizedPosition(), paged + game::WheelScroller::kDefaultSpeed,
                1e-5f);
}

// A list scrolling rule that keeps the list's drag scrolling or lets the screen switch it.
class ScrollRule final : public game::ListScrollRuleProvider {
public:
    // When true, the rule keeps the list's scrolling as it is and SetDragScroll has no effect.
    bool keeps = false;
    std::int32_t VariantId() const override { return 0; }
    bool KeepsListScrolling() const override { return keeps; }
};

TEST_F(OwnedItemListViewTest, ClosingOrSortingTheListTakesItBackToItsTopWithoutCursorOrMarkers) {
    panel->StartSelect(false);
    Step();
    // Scrolls down to the last row first, so the return to the top and the hidden upper marker are
    // real changes.
    panel->OnRowClicked(panel->rows()[4].id);
    ASSERT_LT(view->scrollRect->verticalNormalizedPosition(), 1.0f);
    ASSERT_TRUE(panel->moreAbove->activeSelf());

    panel->SortBy(3);
    EXPECT_FLOAT_EQ(view->scrollRect->verticalNormalizedPosition(), 1.0f) << "sorted: from the top";
    EXPECT_FALSE(panel->moreAbove->activeSelf());
    // Both markers are off after sorting even though more lines lie below; they are not worked out
    // again from the position here.
    EXPECT_FALSE(panel->moreBelow->activeSelf());

    // Starts over to get the cursor and the markers back, so Close has all of them to clear away.
    panel->StartSelect(false);
    Step();
    panel->OnRowClicked(panel->rows()[4].id);
    ASSERT_TRUE(cursor->gameObject()->activeSelf());
    panel->Close();
    EXPECT_FLOAT_EQ(view->scrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(cursor->gameObject()->activeSelf()) << "closed: no cursor";
    EXPECT_FALSE(panel->moreAbove->activeSelf());
    EXPECT_FALSE(panel->moreBelow->activeSelf());
}

TEST_F(OwnedItemListViewTest, DragScrollIsSwitchedOnlyWhereTheListScrollingRuleLetsTheScreen) {
    const struct {
        const char* rule;
        bool provider;
        bool keeps;
        bool switched;
    } cases[] = {{"none", false, false, false}, {"keeps", true, true, false}, {"lets", true, false, true}};
    // Three cases: without a provider and with one that keeps scrolling, switching off does
    // nothing; only a provider that answers false lets the screen turn scrolling off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        std::shared_ptr<ScrollRule> rule;
        if (c.provider) {
            rule = std::make_shared<ScrollRule>();
            rule->keeps = c.keeps;
        }
        // In the first case the pointer is null, which leaves the hook without a provider.
        game::ServiceHub::Instance().GetSideHook<game::ListScrollRule>().SetProvider(rule);
        // Put back on for each case, so the result of the case before cannot carry over.
        view->scrollRect->vertical = true;
        panel->SetDragScroll(false);
        EXPECT_EQ(view->scrollRect->vertical, !c.switched);
        // Switching on must end with scrolling on in all three cases, whether or not the call
        // before it had turned it off.
        panel->SetDragScroll(true);
        EXPECT_TRUE(view->scrollRect->vertical);
    }
}

}  // namespace
