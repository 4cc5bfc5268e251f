/*
 * Runs an item list panel through its use, arrange, swap and key item states and checks what a
 * player would see and hear at each step. The fixture builds the panel by hand around a subclass
 * that records sound ids, gives the party ten kinds of item, and collects the ids of decided rows
 * through the panel's callback. Tests open the list, click rows by index and then advance frames,
 * because a change of state is taken up a frame later while the cursor index changes at once. Row
 * records cover the whole list, but row objects exist only for placed rows, so RowAt is used on
 * rows in view. Stored items are changed before an opening, since that is when the rows are
 * collected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

using game::items::ItemListPanel;
using game::items::ItemListRow;
using testing_support::Child;

// Replaces the sound hook without calling the base, so nothing is played and the ids pile up in
// call order. Tests compare the whole vector, which also catches an extra sound, and clear it by
// hand between phases.
class RecordingList : public ItemListPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Builder the part maker runs for each new row. It fills only the label, button, count and content
// root; the animator, icon, marker and kind objects stay unset, so the list tests also run on rows
// without those parts. The content root is needed by the swap, which slides it sideways.
void BuildItemRow(eng::GameObject* root) {
    dynamic_cast<eng::RectTransform*>(root->transform())->set_sizeDelta({90.0f, 30.0f});
    auto* view = root->AddComponent<game::items::ItemListRowView>();
    eng::GameObject* labelObject = Child(root, "Label");
    view->label = labelObject->AddComponent<game::IconLabelView>();
    view->label->label = Child(labelObject, "Text")->AddComponent<eng::Text>();
    view->button = root->AddComponent<eng::Button>();
    view->countText = Child(root, "Count")->AddComponent<eng::Text>();
    view->contentRoot = Child(root, "Content");
    root->AddComponent<ItemListRow>()->view = view;
}

// Puts the constraint on the same object as the cursor, so the active state of that one object is
// what the visibility checks read.
game::MenuCursor* MakeCursor(eng::GameObject* parent, const char* name) {
    eng::GameObject* root = Child(parent, name);
    auto* cursor = root->AddComponent<game::MenuCursor>();
    cursor->constraint = root->AddComponent<eng::PositionConstraint>();
    return cursor;
}

// The owned item list with its states over the sample's party: the four usable items and six pieces of
// equipment, two of each, in a view that shows five rows; rows made by the part maker.
class ItemListStatesTest : public slot_list_test::SlotListFixture {
protected:
    // The base set-up comes first because items and settings are changed on top of it. Initialize
    // comes last, once every part, the row builder and the decide callback are in place.
    void SetUp() override {
        SlotListFixture::SetUp();
        // With the memory off, an opening that does not ask to keep the row lands on row 0. Tests
        // that need the memory turn it on themselves.
        game::ConfigManager::Instance().SetCursorMemoryOn(false);
        // Ten kinds give indices 0 to 9, so 9 is the last valid row, and the equipment starts
        // after the four usable items.
        for (std::int32_t id : {1, 2, 3, 4, 11, 12, 13, 14, 15, 16})
            game::PartyRules::AddItemById(id, 2);
        game::items::MenuPartMaker::Instance().Register(ItemListPanel::kRowKey, BuildItemRow);
        eng::GameObject* root = eng::GameObject::CreateUI("ItemList");
        list = root->AddComponent<RecordingList>();
        list->listView = list_test::MakeList(0, 5, 1);
        list->listView->transform()->SetParent(root->transform(), false);
        // Five rows in view and a pool of eight are both fewer than the ten entries, so some
        // entries have no row object. The fade and cursor visibility tests depend on that.
        list->listView->poolSize = 8;
        list->description = Child(root, "Description")->AddComponent<eng::Text>();
        list->cursor = MakeCursor(root, "Cursor");
        list->secondCursor = MakeCursor(root, "Second");
        list->caption = Child(root, "Caption")->AddComponent<eng::Text>();
        list->firstButton = popup_test::MakeButton(root, "Decide");
        list->toggle = Child(root, "Toggle")->AddComponent<eng::Button>();
        list->arrow = Child(root, "Arrow");
        // Only accepted decisions reach this vector, so a refused click is seen by its sound and
        // by the missing id.
        list->onDecided = [this](const game::ItemRowRecord& item) { decided.push_back(item.masterId); };
        list->Initialize();
    }
    // Reads the records and not the row objects, so the order covers rows out of view too.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const auto& row : list->rows())
            ids.push_back(row.masterId);
        return ids;
    }
    // Lets the list settle: its requested state and the slides of a swap.
    void Settle() { Frames(30); }

    RecordingList* list = nullptr;
    std::vector<std::int32_t> decided;
};

// A click on a row away from the cursor only moves the cursor; a click on the cursor's own row
// decides it or is refused.
TEST_F(ItemListStatesTest, AClickMovesTheCursorAndASecondClickDecidesAUsableRow) {
    // The Herb Tonic is blocked from use: its row shows the unusable look.
    game::UserDataManager::Instance().IntListA().push_back(1);
    list->OpenUseList(false);
    // The opening is only requested here. The frames let the state change and the rows be placed,
    // without which RowAt could have nothing to return.
    Frames(2);
    ASSERT_EQ(list->state(), ItemListPanel::kUseListState);
    EXPECT_EQ(list->cursorIndex(), 0);
    ASSERT_NE(list->RowAt(0), nullptr);
    EXPECT_TRUE(list->RowAt(0)->selected());
    EXPECT_EQ(list->description->text(), list->rows()[0].description);

    // Goes through the row's own click handler, so the link from row to panel is covered as well;
    // the later clicks call the panel directly by index.
    list->RowAt(2)->OnClick();
    EXPECT_EQ(list->cursorIndex(), 2);
    EXPECT_TRUE(list->RowAt(2)->selected());
    EXPECT_FALSE(list->RowAt(0)->selected());
    // Nothing was cleared since the opening, so a single entry also shows that opening the list
    // makes no sound.
    EXPECT_EQ(list->played, std::vector<std::int32_t>{ItemListPanel::kMoveSe});
    EXPECT_TRUE(decided.empty());

    // The blocked Herb Tonic is refused; a piece of equipment is decided.
    ASSERT_EQ(list->rows()[0].masterId, 1);
    EXPECT_FALSE(list->RowAt(0)->enabledLook());
    list->played.clear();
    // The cursor stands on row 2, so the first click moves it to row 0 and only the second is the
    // repeated click that gets refused.
    list->ClickRow(0);
    list->ClickRow(0);
    EXPECT_EQ(list->played, (std::vector<std::int32_t>{ItemListPanel::kMoveSe, ItemListPanel::kRefusedSe}));
    // Index 5 lies just past the five rows in view (0 to 4), so clicking by index has to work
    // without a visible row. One id in the vector also proves that the refused row never reached
    // the callback.
    list->ClickRow(5);
    list->ClickRow(5);
    EXPECT_EQ(decided, std::vector<std::int32_t>{list->rows()[5].masterId});
}

// Keeping the row can come from the caller's argument or from the cursor memory setting; either
// one is enough.
TEST_F(ItemListStatesTest, ReopeningKeepsTheRowOnlyWhenAskedOrRemembered) {
    struct Case {
        bool memory;
        bool keep;
        std::int32_t expected;
    };
    // With both off, row 3 is forgotten and the list opens at 0. With only keep set, or only the
    // memory on, it opens at 3 again.
    for (const Case& c : {Case{false, false, 0}, Case{false, true, 3}, Case{true, false, 3}}) {
        SCOPED_TRACE(testing::Message() << c.memory << c.keep);
        game::ConfigManager::Instance().SetCursorMemoryOn(c.memory);
        list->OpenUseList(false);
        // In the last pass the memory may already have put the cursor on row 3; the click then
        // repeats on the cursor row, and the index is 3 either way.
        list->ClickRow(3);
        // No frame runs before the check, so the cursor index must be settled inside the opening
        // call itself.
        list->OpenUseList(c.keep);
        EXPECT_EQ(list->cursorIndex(), c.expected);
    }
}

// Arranging takes two picks. The first fixes one row, the second names its partner, and the swap
// then runs as a timed state before the list waits for a first pick again.
TEST_F(ItemListStatesTest, ArrangingSwapsTwoRowsWithSlidesAndStoresTheOrder) {
    list->OpenArrange();
    Frames(2);
    const std::vector<std::int32_t> before = Ids();
    // The pick requests the second state, which the next frame takes up. The second cursor starts
    // on the picked row, hence index 1 below.
    list->ClickRow(1);
    Frames(1);
    ASSERT_EQ(list->state(), ItemListPanel::kArrangeSecond);
    EXPECT_EQ(list->secondIndex(), 1);

    // The same row twice goes back to the first pick without a swap.
    list->ClickRow(1);
    Frames(1);
    EXPECT_EQ(list->state(), ItemListPanel::kArrangeFirst);
    EXPECT_EQ(Ids(), before);

    // The cancelled pick left the list in the first state, so row 1 must be picked anew before row
    // 4 can be its partner.
    list->ClickRow(1);
    Frames(1);
    list->ClickRow(4);
    Frames(1);
    ASSERT_EQ(list->state(), ItemListPanel::kSwapping);
    // Row 1 (odd) leaves to the right, row 4 (even) to the left.
    Frames(3);
    // Three frames fall inside the slide, so both offsets are away from zero, with the sign set by
    // whether the row's index is odd or even.
    EXPECT_GT(list->RowAt(1)->view->contentRoot->transform()->localPosition().x, 0.0f);
    EXPECT_LT(list->RowAt(4)->view->contentRoot->transform()->localPosition().x, 0.0f);
    Settle();
    EXPECT_EQ(list->state(), ItemListPanel::kArrangeFirst);
    std::vector<std::int32_t> expected = before;
    // With the ids in the order they were added, 1, 2, 3, 4, 11 becomes 1, 11, 3, 4, 2, and the
    // rest stays as it was.
    std::swap(expected[1], expected[4]);
    EXPECT_EQ(Ids(), expected);
    // The new order must also reach the user data; otherwise the next opening would collect the
    // rows in the old one.
    EXPECT_EQ(game::UserDataManager::Instance().GetTrackedIds(), expected);
    // The cursor ends on the second pick, so it follows the item that was picked first to its new
    // place.
    EXPECT_EQ(list->cursorIndex(), 4);
    // The content has to come back to zero, or the row object would go on showing its entry off to
    // the side.
    EXPECT_FLOAT_EQ(list->RowAt(1)->view->contentRoot->transform()->localPosition().x, 0.0f);

    // Back in the second pick returns to the first; in the first it is the page's.
    list->ClickRow(2);
    Frames(1);
    // The return value says whether the panel used the back press; false leaves it to the caller.
    EXPECT_TRUE(list->Cancel());
    Frames(1);
    EXPECT_EQ(list->state(), ItemListPanel::kArrangeFirst);
    EXPECT_FALSE(list->Cancel());
}

// Index 0 is out of range in an empty list, so the click must end before it reads a record, moves
// a cursor or makes a sound.
TEST_F(ItemListStatesTest, AnEmptyListTakesNoClicksInTheUseListOrTheArrangeMode) {
    game::UserDataManager::Instance().StoredItemsA().clear();
    list->OpenUseList(false);
    EXPECT_TRUE(list->rows().empty());
    list->ClickRow(0);
    EXPECT_TRUE(list->played.empty());
    EXPECT_EQ(list->description->text(), "");
    list->OpenArrange();
    // Without a row to pick, the list must not go on to the second pick, where it would wait for a
    // partner to nothing.
    list->ClickRow(0);
    Frames(1);
    EXPECT_EQ(list->state(), ItemListPanel::kArrangeFirst);
}

TEST_F(ItemListStatesTest, TheCaptionAndTheDecideButtonFollowWhetherTheListHoldsRows) {
    list->OpenUseList(false);
    EXPECT_FALSE(list->caption->gameObject()->activeSelf());
    EXPECT_TRUE(list->firstButton->button->interactable());
    // One click only moves the cursor. The decide button then takes the cursor's row in a single
    // press, with no second click on the row.
    list->ClickRow(4);
    list->firstButton->button->Click();
    EXPECT_EQ(decided, std::vector<std::int32_t>{list->rows()[4].masterId});

    game::UserDataManager::Instance().StoredItemsA().clear();
    list->OpenUseList(false);
    EXPECT_TRUE(list->caption->gameObject()->activeSelf());
    EXPECT_EQ(list->caption->text(), game::FixedText::Get(game::MessageKeys::ItemListEmpty));
    EXPECT_FALSE(list->firstButton->button->interactable());
    EXPECT_FALSE(list->toggle->interactable());
    // The caption depends on which list was opened, so the key item opening must replace the text
    // left by the use list.
    list->OpenKeyItems();
    EXPECT_EQ(list->caption->text(), game::FixedText::Get(game::MessageKeys::KeyItemListEmpty));
}

// The page may borrow the decide button's caption for its own text, so every opening must write
// both the text and the colour again.
TEST_F(ItemListStatesTest, EachOpeningPutsTheDecideCaptionBackInTheLookOfTheRowsFound) {
    const std::string decide = game::FixedText::Get(game::MessageKeys::GuideDecide);
    struct Case {
        const char* name;
        bool empty;
        std::int32_t colour;
    };
    // The order of the cases matters: the empty case clears the stored items and nothing puts them
    // back, so the case with rows has to come first.
    for (const Case& c : {Case{"rows", false, game::UiColorTable::kNormalText},
                          Case{"empty", true, game::UiColorTable::kDimmed}}) {
        SCOPED_TRACE(c.name);
        if (c.empty)
            game::UserDataManager::Instance().StoredItemsA().clear();
        list->firstButton->label->set_text("a caption of the page's own");
        list->firstButton->label->set_color(game::UiColorTable::GetColor(game::UiColorTable::kWarning));
        list->OpenUseList(false);
        EXPECT_EQ(list->firstButton->label->text(), decide);
        EXPECT_EQ(list->firstButton->label->color(), game::UiColorTable::GetColor(c.colour));
    }
}

// Completion needs at least one row. Without one the call does nothing and the callback is kept,
// so it can still fire after a later opening finds rows.
TEST_F(ItemListStatesTest, AnEmptyListCompletesNothingButKeepsTheCallbackForTheNextRows) {
    int completed = 0;
    list->onCompleted = [&] { ++completed; };
    list->InvokeCompletion();
    EXPECT_EQ(completed, 0) << "nothing opened yet";

    game::UserDataManager::Instance().StoredItemsA().clear();
    list->OpenUseList(false);
    list->InvokeCompletion();
    EXPECT_EQ(completed, 0) << "an empty list only takes the cancel";
    EXPECT_TRUE(list->onCompleted) << "the caller's callback stays";

    game::PartyRules::AddItemById(1, 2);
    list->OpenUseList(false);
    ASSERT_FALSE(list->rows().empty());
    // The callback was set once at the top and is not set again, so this count shows that the
    // earlier calls did not use it up.
    list->InvokeCompletion();
    EXPECT_EQ(completed, 1);
}

}  // namespace

namespace {

// These rects, parents and the companion are not part of the common set-up, so they are made here
// and the other tests run without them.
TEST_F(ItemListStatesTest, TheArrangeLayoutMovesTheLowerEdgesAndTheContentPart) {
    eng::GameObject* root = list->gameObject();
    list->listRect = dynamic_cast<eng::RectTransform*>(Child(root, "ListRect")->transform());
    list->secondRect = dynamic_cast<eng::RectTransform*>(Child(root, "SecondRect")->transform());
    list->normalParent = Child(root, "Normal");
    list->arrangeParent = Child(root, "Arrange");
    list->content = Child(list->normalParent.get(), "Content");
    list->companion = Child(root, "Companion");
    // Upper right corner relative to the anchor: position plus size times one minus pivot. A
    // height of 100 with pivot 0.5 at position 0 gives 50. Changing the lower edge alters both
    // size and position, so only this sum can show that the top stayed put.
    const eng::Vector2 top =
        list->listRect->anchoredPosition() +
        list->listRect->sizeDelta() * (eng::Vector2(1.0f, 1.0f) - list->listRect->pivot());

    list->SetArrangeLayout(true);
    list->SetContentParent(true);
    list->SetFirstButtonVisible(false);
    EXPECT_EQ(list->listRect->offsetMin(), eng::Vector2(0.0f, -96.0f));
    EXPECT_EQ(list->secondRect->offsetMin(), eng::Vector2(0.0f, -96.0f));
    // The upper edge stays where it was.
    EXPECT_EQ(list->listRect->anchoredPosition() +
                  list->listRect->sizeDelta() * (eng::Vector2(1.0f, 1.0f) - list->listRect->pivot()),
              top);
    EXPECT_EQ(list->content->transform()->parent(), list->arrangeParent->transform());
    EXPECT_FALSE(list->companion->activeSelf());
    EXPECT_FALSE(list->firstButton->gameObject()->activeSelf());

    // The way back is not symmetric: both lower edges share -96 while arranging, but return to 16
    // and 20.
    list->SetArrangeLayout(false);
    list->SetContentParent(false);
    list->SetFirstButtonVisible(true);
    EXPECT_EQ(list->listRect->offsetMin(), eng::Vector2(0.0f, 16.0f));
    EXPECT_EQ(list->secondRect->offsetMin(), eng::Vector2(0.0f, 20.0f));
    EXPECT_EQ(list->content->transform()->parent(), list->normalParent->transform());
    EXPECT_TRUE(list->companion->activeSelf());
    EXPECT_TRUE(list->firstButton->gameObject()->activeSelf());
}

TEST_F(ItemListStatesTest, TheUseListFadesOutUntilARememberedRowOutOfViewIsPlaced) {
    list->fadeGroup = list->gameObject()->AddComponent<eng::CanvasGroup>();
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    // Acts as if the use list had been left on row 9. That row is outside the first five, so the
    // list has to scroll before the row can be placed.
    list->StoreCursor(ItemListPanel::kUseListState, 9);
    list->OpenUseList(false);
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        // The alpha is read before each frame, so the first sample already shows what the opening
        // call did. The test asks only that some sample is zero, not which one.
        alphas.push_back(list->fadeGroup->alpha());
        Frames(1);
    }
    EXPECT_NE(std::find(alphas.begin(), alphas.end(), 0.0f), alphas.end());
    EXPECT_EQ(list->fadeGroup->alpha(), 1.0f);
    EXPECT_EQ(list->cursorIndex(), 9);
    EXPECT_NE(list->RowAt(9), nullptr);

    // A row already placed needs no fade.
    list->fadeGroup->set_alpha(1.0f);
    // Row 9 is still in view from the first opening, so there is no scrolling to hide and the
    // alpha must stay at one on every frame.
    list->StoreCursor(ItemListPanel::kUseListState, 9);
    list->OpenUseList(false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->fadeGroup->alpha(), 1.0f);
        Frames(1);
    }
}

}  // namespace

namespace {

TEST_F(ItemListStatesTest, TheOrderSwitchTwiceComesBackToTheFirstOrderAndRefillsEachTime) {
    list->OpenUseList(false);
    Frames(2);
    list->ClickRow(2);
    const std::string first = list->description->text();
    list->played.clear();
    // The values are what showExtraText must be after each switch: on after the first, off again
    // after the second.
    for (bool expected : {true, false}) {
        SCOPED_TRACE(expected);
        list->RowAt(2)->SetSelected(false);  // the refill marks the cursor row again
        list->ToggleOrder();
        EXPECT_EQ(list->showExtraText(), expected);
        EXPECT_TRUE(list->RowAt(2)->selected()) << "refilled";
        EXPECT_EQ(list->description->text(), first) << "a row without a second text keeps its description";
        EXPECT_EQ(list->arrow->transform()->localRotation(), eng::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    }
    // The vector was cleared after the click on row 2, so these two entries are one move sound for
    // each switch.
    EXPECT_EQ(list->played, (std::vector<std::int32_t>{ItemListPanel::kMoveSe, ItemListPanel::kMoveSe}));
}

// Calls the steps of positioning directly, without row clicks, and checks which cursor each step
// moves, shows or hides.
TEST_F(ItemListStatesTest, ThePositionStepsMoveConfirmReopenAndFinish) {
    list->OpenArrange();
    Frames(2);
    list->played.clear();
    list->MoveSecondCursor(3);
    EXPECT_EQ(list->secondIndex(), 3);
    EXPECT_EQ(list->played, std::vector<std::int32_t>{ItemListPanel::kMoveSe});
    // A cursor is shown only while its row is placed. Row 3 is in view, so both are shown; row 9
    // below hides the second one.
    list->SyncCursorVisibility();
    EXPECT_TRUE(list->cursor->gameObject()->activeSelf());
    EXPECT_TRUE(list->secondCursor->gameObject()->activeSelf());
    list->MoveSecondCursor(9);  // not placed in a view of five rows
    list->SyncCursorVisibility();
    EXPECT_FALSE(list->secondCursor->gameObject()->activeSelf());

    list->MoveSecondCursor(2);
    // Confirming brings the main cursor to the second cursor's row, here 2, and the next frame
    // returns to the first pick.
    list->ConfirmPosition();
    EXPECT_EQ(list->cursorIndex(), 2);
    Frames(1);
    EXPECT_EQ(list->state(), ItemListPanel::kArrangeFirst);

    list->Reopen();
    EXPECT_EQ(list->secondIndex(), 2) << "the second cursor starts on the main one's row";
    EXPECT_TRUE(list->cursor->gameObject()->activeSelf());
    EXPECT_FALSE(list->secondCursor->gameObject()->activeSelf());
    list->ClickRow(4);
    Frames(1);
    EXPECT_EQ(list->state(), ItemListPanel::kArrangeSecond) << "the row handlers are set again";

    list->OpenUseList(false);
    Frames(1);
    list->ClickRow(1);
    ASSERT_TRUE(list->RowAt(1)->selected());
    // Besides removing the selected look this also cuts off row clicks, so the click on row 2
    // below leaves the cursor on 1 until another opening.
    list->ClearSelectionMark();
    EXPECT_FALSE(list->RowAt(1)->selected());
    list->ClickRow(2);
    EXPECT_EQ(list->cursorIndex(), 1) << "row clicks stopped";

    std::vector<std::int32_t> finished;
    list->OpenUseList(true);
    // Both cursors vanish within the call, but the two indices are handed over only a frame later,
    // so a caller cannot rely on the answer right after Finish.
    list->Finish([&](std::int32_t mainIndex, std::int32_t second) { finished = {mainIndex, second}; });
    EXPECT_FALSE(list->cursor->gameObject()->activeSelf());
    EXPECT_FALSE(list->secondCursor->gameObject()->activeSelf());
    EXPECT_TRUE(finished.empty()) << "the routine answers a frame on";
    Frames(1);
    EXPECT_EQ(finished, (std::vector<std::int32_t>{1, list->secondIndex()}));
    int completed = 0;
    // No callback is set yet, so this call must simply do nothing; the count of one comes from the
    // second call alone.
    list->InvokeCompletion();
    list->onCompleted = [&] { ++completed; };
    list->InvokeCompletion();
    EXPECT_EQ(completed, 1);

    const game::ItemRowRecord copy = ItemListPanel::CopyRecord(list->rows()[0]);
    EXPECT_EQ(copy.masterId, list->rows()[0].masterId);
    EXPECT_EQ(copy.name, list->rows()[0].name);
}

}  // namespace
