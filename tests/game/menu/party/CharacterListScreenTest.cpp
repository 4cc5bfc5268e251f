// The two-list character screen and its parts: the panel view's labels and captions, the tab rows and their
// captioned form, and the screen's list positions, clicks and decide.

#include "game/menu/party/CharacterListScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/party/CaptionedTabRow.h"
#include "game/menu/party/CaptionedTabRowView.h"
#include "game/menu/party/CharacterPanelView.h"
#include "game/menu/party/TabRow.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using game::CaptionedTabRow;
using game::CharacterListScreen;
using game::CharacterPanelView;
using game::EquipEntry;
using game::TabRow;
using testing_support::Child;

// Replaces the sound call with a record of the ids, which lets the tests tell an accepted decide
// from a refused one.
class RecordingListScreen : public CharacterListScreen {
public:
    // Mutable because PlaySe is const and still has to append to it.
    mutable std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) const override { played.push_back(id); }
};

// A row with a label (text and icon), a button with its animator and a mark, put on the object.
TabRow* AddTabRow(eng::GameObject* object) {
    auto* row = object->AddComponent<TabRow>();
    eng::GameObject* labelObject = Child(object, "Label");
    row->labelView = labelObject->AddComponent<game::IconLabelView>();
    row->labelView->label = Child(labelObject, "Text")->AddComponent<eng::Text>();
    row->labelView->icon = Child(labelObject, "Icon")->AddComponent<eng::Image>();
    row->button = Child(object, "Button")->AddComponent<eng::Button>();
    // The animator sits on the button's object, not on the row's own object.
    row->animator = row->button->gameObject()->AddComponent<eng::Animator>();
    row->markObject = Child(object, "Mark");
    return row;
}

// Takes id and position separately so that a test can give them different values. With Named(4, 2,
// key), a click that reports 2 has reported the position and not the id.
EquipEntry Named(std::int32_t id, std::int32_t position, const std::string& key) {
    EquipEntry entry(id);
    entry.position = position;
    entry.nameKey = key;
    return entry;
}

// Builds a complete screen over the loaded master data: a panel view with its labels, three tab
// rows, and a pooled list whose rows carry the same parts as the tabs. Tests drive it through Step
// and read the recorded sounds, the cursors and the entry lists.
class CharacterListScreenTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp, and gtest then skips the test body, so the null
        // pointers declared below are not used.
        ASSERT_TRUE(LoadAll());
        cursor_test::LoadCursors(host, loader);
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->AddIfAbsent("entry.fire", "Fire");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::CompareExtra), "Extra");
        Frames(1);

        eng::GameObject* root = eng::GameObject::CreateUI("Screen");
        panel = Child(root, "View")->AddComponent<CharacterPanelView>();
        // The object names count from 1 while the array counts from 0, so slot 0 holds "Label1".
        for (std::size_t i = 0; i < CharacterPanelView::kLabelCount; ++i)
            panel->labels[i] =
                Child(panel->gameObject(), "Label" + std::to_string(i + 1))->AddComponent<eng::Text>();
        for (int i = 0; i < 3; ++i)
            panel->tabRows.emplace_back(AddTabRow(Child(panel->gameObject(), "Tab" + std::to_string(i))));
        panel->tabCursorParent = Child(panel->gameObject(), "TabCursors");
        panel->listCursorParent = Child(panel->gameObject(), "ListCursors");
        panel->captionText = Child(panel->gameObject(), "Caption")->AddComponent<eng::Text>();
        list = list_test::MakeList(5, 5, 1);
        list->transform()->SetParent(panel->transform(), false);
        // The list's rows get a TabRow on the row object itself, which is where ListRow looks for
        // it.
        for (const auto& rect : list->rows)
            AddTabRow(rect->gameObject());
        panel->scroll = list;
        screen = root->AddComponent<RecordingListScreen>();
        // The component is disabled so that Step alone drives it, with one Update call after each
        // frame. Leaving it enabled would let the engine's own updates add to those calls and
        // upset the tests that count steps.
        screen->set_enabled(false);
        screen->view = panel;
        // The view and its list are fully wired before Init runs. Init is handed an empty any, so
        // the screen starts without arguments.
        screen->Init(std::any());
    }
    // The configuration manager is a singleton that outlives the fixture. Without this, kept list
    // positions would leak into the next test and change where its screen opens.
    void TearDown() override { game::ConfigManager::Instance().SetKeepsListPosition(false); }

    // The frame runs before the screen's Update, so Update sees what that frame has already done
    // to the list and the cursors.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            screen->Update();
        }
    }
    // The list's rows as the screen binds them: the removal entry and named candidates.
    void GiveList(std::int32_t count) {
        // The old candidates are dropped first, then the list is refreshed once the new ones are
        // complete. GiveList(12) makes ids 10 to 21 at positions 0 to 11, so an id is never equal
        // to its own position.
        screen->candidateEntries.clear();
        for (std::int32_t i = 0; i < count; ++i)
            screen->candidateEntries.push_back(Named(10 + i, i, "entry.fire"));
        screen->RefreshList();
    }
    // Takes the index of a list row, not the id of an entry, and answers null while the pool has
    // no row for that index.
    TabRow* ListRow(std::int32_t id) const {
        eng::GameObject* row = list->GetRowById(id);
        return row != nullptr ? row->GetComponent<TabRow>() : nullptr;
    }

    game::MessageTable* messages = nullptr;
    CharacterPanelView* panel = nullptr;
    game::RecyclingListView* list = nullptr;
    RecordingListScreen* screen = nullptr;
};

TEST_F(CharacterListScreenTest, ShowAllCaptionsAndShowsEveryLabelButTheFifth) {
    panel->ShowAll();
    // The expected value is itself the comparison: true for 12 of the 13 numbers and false for 5
    // alone.
    for (std::int32_t number = 1; number <= 13; ++number)
        EXPECT_EQ(panel->Label(number)->gameObject()->activeSelf(), number != 5) << "label " << number;
    EXPECT_EQ(panel->Label(5)->text(), game::FixedText::Get(game::MessageKeys::CompareExtra));
    // The check above compares two lookups and would also pass if both gave an empty text. This
    // one makes sure that the message was really found.
    EXPECT_FALSE(panel->Label(5)->text().empty()) << "the hidden label keeps its caption";
    EXPECT_EQ(panel->Label(3)->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_EQ(panel->Label(4)->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_EQ(panel->Label(1)->text(), "");
    // A number just past the last label answers null instead of reading outside the array.
    EXPECT_EQ(panel->Label(14), nullptr);
    for (const auto& row : panel->tabRows)
        EXPECT_FALSE(row->gameObject()->activeSelf()) << "tab rows wait for their data";
}

TEST_F(CharacterListScreenTest, TabRowsShowNameMarkAndIconByTheEntryAndReportTheirPosition) {
    TabRow* row = panel->tabRows[0].get();
    panel->gameObject()->SetActive(true);  // idle, the screen hides its view
    row->gameObject()->SetActive(true);
    row->Reset();
    EquipEntry carried = Named(4, 2, "entry.fire");
    carried.carried = true;
    row->SetData(carried);
    EXPECT_EQ(row->labelView->label->text(), "Fire");
    EXPECT_TRUE(row->markObject->activeSelf());
    EXPECT_FALSE(row->labelView->icon->enabled()) << "no detail record";

    // The row still holds "Fire" and the mark from the entry before. An entry without a name key
    // that is not carried must clear both, and it also hides the label's object instead of leaving
    // an empty label active.
    row->SetData(Named(4, 2, ""));
    EXPECT_FALSE(row->markObject->activeSelf());
    EXPECT_EQ(row->labelView->label->text(), "");
    EXPECT_FALSE(row->labelView->label->gameObject()->activeSelf());

    std::vector<std::int32_t> clicks;
    row->onClick = [&clicks](std::int32_t index) { clicks.push_back(index); };
    // The row was already reset once above, so these make three resets. A Reset that added its
    // handler without dropping the previous one would record 2 three times instead of once.
    row->Reset();
    row->Reset();
    row->button->Click();
    EXPECT_EQ(clicks, (std::vector<std::int32_t>{2})) << "one handler however often the row is reset";
}

TEST_F(CharacterListScreenTest, TheCaptionedRowTellsBlockedEntriesAndHidesTheMark) {
    eng::GameObject* object = Child(nullptr, "Captioned");
    auto* parts = object->AddComponent<game::CaptionedTabRowView>();
    parts->caption = Child(object, "Caption")->AddComponent<eng::Text>();
    parts->row = AddTabRow(Child(object, "Row"));
    auto* row = object->AddComponent<CaptionedTabRow>();
    row->SetData(nullptr);  // no view: skipped
    row->view = parts;
    row->Reset();
    EXPECT_TRUE(parts->caption->gameObject()->activeSelf());

    // A null entry on a row with its view is valid input: it gives the plain caption instead of
    // being skipped as it is without a view.
    row->SetData(nullptr);
    EXPECT_EQ(parts->caption->text(), game::FixedText::Get(game::MessageKeys::CommandCellPlain));
    // Id 3 and position 1 differ on purpose, so the click further down, which yields 1, must have
    // reported the position.
    EquipEntry blocked = Named(3, 1, "entry.fire");
    blocked.notSlot = true;
    blocked.carried = true;
    row->SetData(&blocked);
    EXPECT_EQ(parts->caption->text(), game::FixedText::Get(game::MessageKeys::CommandCellCarried));
    EXPECT_FALSE(parts->row->markObject->activeSelf()) << "the mark stays hidden even for a carried entry";

    std::vector<std::int32_t> clicks;
    // The callback is set on the outer row, while the click happens on the button of the inner
    // one. The index therefore has to travel from the inner row to the outer row's callback.
    row->onClick = [&clicks](std::int32_t index) { clicks.push_back(index); };
    parts->row->button->Click();
    EXPECT_EQ(clicks, (std::vector<std::int32_t>{1}));
    // The cursor anchor also comes from the inner row: it is the object of that row's label, not
    // the outer object or its caption.
    EXPECT_EQ(row->GetCursorAnchor(), parts->row->labelView->label->gameObject());
}

TEST_F(CharacterListScreenTest, ReopeningKeepsBothIndexesOnlyWhileTheConfigurationKeepsListPositions) {
    // The keeping pass runs first on purpose. It leaves the tab at 1 and the list at 3, so in the
    // second pass the zeros can only come from the screen resetting its indexes.
    for (const bool keeps : {true, false}) {
        game::ConfigManager::Instance().SetKeepsListPosition(keeps);
        screen->OpenAt(0);
        screen->tabCursor()->SetIndex(1);
        screen->listCursor()->SetIndex(3);
        // Hiding needs a step before the state reads 0, whereas OpenAt below reaches state 1
        // without one.
        screen->Hide();
        Step();
        EXPECT_EQ(screen->CurrentState(), 0);
        screen->OpenAt(0);
        EXPECT_EQ(screen->CurrentState(), 1);
        EXPECT_EQ(screen->TabIndex(), keeps ? 1 : 0);
        EXPECT_EQ(screen->ListIndex(), keeps ? 3 : 0);
    }
}

TEST_F(CharacterListScreenTest, ClicksOnTheCurrentRowReselectOthersMoveAndTheTabReselectIsClearedOnOpen) {
    screen->OpenAt(0);
    EXPECT_FALSE(screen->onTabReselected) << "cleared on open";
    std::vector<std::string> calls;
    // The callbacks are set after OpenAt because opening clears at least the tab reselect one.
    screen->onListRowReselected = [&calls](std::int32_t index) {
        calls.push_back("again " + std::to_string(index));
    };
    screen->onListRowSelected = [&calls](std::int32_t index) {
        calls.push_back("other " + std::to_string(index));
    };
    screen->onTabSelectedOther = [&calls](std::int32_t index) {
        calls.push_back("tab " + std::to_string(index));
    };
    // After opening, the list stands on row 0, so the first click counts as choosing the same row
    // again and the click on 2 as a move.
    screen->OnListClicked(0);
    screen->OnListClicked(2);
    // The reselect callback is empty since the open, so the screen has to notice that and skip the
    // call.
    screen->OnTabClicked(0);  // the current tab, no reselect callback: nothing
    screen->OnTabClicked(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"again 0", "other 2", "tab 1"}));
}

TEST_F(CharacterListScreenTest, DecideIsRefusedForBlockedTabsRestrictedEntriesAndAnEmptyList) {
    screen->OpenAt(0);
    Step();
    // The pending state is saved before any attempt, so that a refusal can be shown to have left
    // it alone.
    const std::int32_t state = screen->requestedState;
    screen->candidateEntries.clear();
    screen->Decide();
    // Comparing the whole record, not just its last id, also proves that opening and stepping
    // played nothing. In this test 4 follows a refusal and 2 the accepted decide.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4})) << "an empty list";

    screen->candidateEntries = {EquipEntry(12)};  // a bare id: the member may not take it
    screen->Decide();
    EXPECT_EQ(screen->played.back(), 4);
    EXPECT_EQ(screen->requestedState, state) << "the refused decide keeps the pending state";

    // The candidate is now one that can be accepted, so the refusal rests on the tab's notSlot
    // flag alone. Clearing that single flag below turns the same decide into an accepted one.
    screen->candidateEntries = {EquipEntry(0, "none")};
    screen->slotEntries = {EquipEntry(5)};
    screen->slotEntries[0].notSlot = true;
    screen->Decide();
    EXPECT_EQ(screen->played.back(), 4) << "a tab that stands for no slot";

    screen->slotEntries[0].notSlot = false;
    screen->Decide();
    EXPECT_EQ(screen->played.back(), 2);
    // An accepted decide only requests state 3. The next step makes it current, and the step after
    // that applies the choice and brings the screen back to state 1 with the list at row 0.
    EXPECT_EQ(screen->requestedState, 3);
    Step();
    EXPECT_EQ(screen->CurrentState(), 3);
    Step();
    EXPECT_EQ(screen->CurrentState(), 1) << "the choice applied, the screen opens again";
    EXPECT_EQ(screen->ListIndex(), 0);
}

TEST_F(CharacterListScreenTest, SelectingARowTheListHasNotMadeYetPlacesTheCursorOnceItExists) {
    screen->OpenAt(0);
    Step();
    GiveList(12);
    Step(2);
    ASSERT_EQ(ListRow(10), nullptr) << "row 10 is out of the pool's window";
    // The index and the highlight move to 10 at once, although no row object exists there. Placing
    // the cursor has to wait until scrolling has made the row, which is why the steps follow these
    // checks.
    screen->SelectListRow(10);
    EXPECT_EQ(screen->ListIndex(), 10);
    EXPECT_TRUE(screen->IsHighlighted(10));
    EXPECT_FALSE(screen->IsHighlighted(0));
    Step(3);
    TabRow* row = ListRow(10);
    ASSERT_NE(row, nullptr) << "scrolled into being";
    const eng::PositionConstraint* constraint = screen->listCursor()->constraint.get();
    // Exactly one source means that the row selected before is no longer followed. A leftover
    // source would pull the cursor away from row 10.
    ASSERT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->GetSource(0).sourceTransform.get(), row->GetCursorAnchor()->transform())
        << "the cursor follows the new row's label";
}

}  // namespace
