/*
 * Drives the save page against real slot files and checks its state, popup texts, sounds and files
 * on disk. The fixture assembles the screen, slot list and popup in code and leaves the page
 * opened but hidden. A choice or button click is taken in by the screen's next Update, so the
 * helpers follow it with one Step. Tests of the page bring it up with Show first, while tests of
 * the list alone open it in a mode and refresh its rows themselves. Slot numbers start at 1 and
 * row indexes at 0, and load mode puts two special slots in front.
 */
#include "game/menu/items/SaveScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/SaveRowFixture.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

namespace fs = std::filesystem;
using game::MessageKeys;
using game::SaveManager;
using game::SaveScreen;
using game::SaveSlotList;
using testing_support::Child;

// Keeps the sound ids in call order instead of passing them to the base, so a test can compare the
// whole sequence: choosing an empty slot gives {2, 905}.
class RecordingSaveScreen : public SaveScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The save page built from code: the slot list with rows made by the part maker and a real cursor, the
// popup with its row and buttons, and the overlay; saving goes to the test's temporary save folder.
class SavePageTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        // The row builder is registered under the list's own key before the screen opens, so it is
        // in place by the time the list asks for rows.
        game::items::MenuPartMaker::Instance().Register(
            SaveSlotList::kRowKey, [](eng::GameObject* root) { save_row_test::BuildRow(root); });
        eng::GameObject* root = eng::GameObject::CreateUI("SavePage");
        screen = root->AddComponent<RecordingSaveScreen>();
        screen->root = Child(root, "Root");
        eng::GameObject* listObject = Child(root, "Slots");
        list = listObject->AddComponent<SaveSlotList>();
        list->rowContent = Child(listObject, "Rows");
        list->cursorParent = Child(listObject, "CursorParent");
        eng::GameObject* popupObject = Child(root, "Popup");
        popup = popupObject->AddComponent<game::SaveSlotDialog>();
        popup->row = save_row_test::BuildRow(Child(popupObject, "Row"));
        // The loop takes the addresses of the popup's fields, so each of the four gets a Text
        // component on its own child object although the children share one name.
        for (auto* text : {&popup->message, &popup->secondMessage, &popup->caption, &popup->question})
            *text = Child(popupObject, "Text")->AddComponent<eng::Text>();
        popup->firstButton = popup_test::MakeButton(popupObject, "First");
        popup->secondButton = popup_test::MakeButton(popupObject, "Second");
        screen->slotList = list;
        screen->popup = popup;
        screen->overlay = Child(root, "Overlay");
        // The part fields are filled before this call. Opening and then hiding gives the tests one
        // starting point: a page that is set up but not showing.
        screen->Open(nullptr);
        screen->SetVisible(false);
    }
    // One update after showing must bring the page to kSelect. A failed ASSERT here leaves only
    // this helper, so the calling test still runs on with the failure recorded.
    void Show() {
        screen->SetVisible(true);
        Step();
        ASSERT_EQ(screen->CurrentState(), SaveScreen::kSelect);
    }
    void Step() { screen->Update(); }
    // Turns a slot number into a save mode row index, so slot 3 becomes row 2. The conversion does
    // not hold in load mode, where the special slots shift the rows.
    void ChooseSlot(int slot) {
        list->Choose(slot - 1);
        Step();
    }
    void Click(game::LabeledButton* button) {
        button->button->Click();
        Step();
    }
    // The index is the position in the list as it is now, not a slot number: slot 2 is row 1 in
    // save mode and row 3 in load mode.
    game::SaveSlotRowView& RowView(int index) const { return *list->rows()[index]->view; }
    bool PopupShown() const { return popup->gameObject()->activeSelf(); }

    RecordingSaveScreen* screen = nullptr;
    SaveSlotList* list = nullptr;
    game::SaveSlotDialog* popup = nullptr;
};

// Save mode lists slots 1 to 20, so the save in slot 2 shows in row 1. Load mode adds special
// slots A and B at the top, which gives 20 + 2 = 22 rows and moves the same save to row 3.
TEST_F(SavePageTest, TheListShowsTwentyRowsToSaveAndTwentyTwoToLoadNumberedByMode) {
    SaveAt(2, 1);
    list->Open(SaveSlotList::kSaveMode);
    list->RefreshRows();
    ASSERT_EQ(list->rows().size(), 20u);
    EXPECT_EQ(list->records().front().slotId, 1);
    EXPECT_EQ(list->rows()[0]->GetTitle(), Text(MessageKeys::SlotCaption) + "1");
    EXPECT_EQ(list->rows()[19]->numberText(), "20");
    EXPECT_TRUE(list->rows()[0]->noData()) << "slot 1 holds nothing";
    EXPECT_FALSE(list->rows()[1]->noData());
    EXPECT_EQ(RowView(1).leaderNameText->text(), "Ada");

    list->Open(SaveSlotList::kLoadMode);
    list->RefreshRows();
    ASSERT_EQ(list->rows().size(), 22u);
    EXPECT_EQ(list->records()[0].slotId, SaveManager::kSpecialSlotA);
    EXPECT_EQ(list->records()[1].slotId, SaveManager::kSpecialSlotB);
    EXPECT_EQ(list->rows()[0]->caption(), Text(MessageKeys::SlotSpecialA));
    EXPECT_EQ(list->rows()[1]->caption(), Text(MessageKeys::SlotSpecialB));
    // A special row is told apart by its caption, so its number object is switched off.
    EXPECT_FALSE(RowView(0).numberObject->activeSelf());
    EXPECT_EQ(list->rows()[2]->numberText(), "1") << "row i shows i - 1";
    EXPECT_EQ(list->rows()[21]->numberText(), "20");
    EXPECT_EQ(RowView(3).leaderNameText->text(), "Ada");
}

TEST_F(SavePageTest, OpeningAgainKeepsOneSetOfRowsAndOneCursor) {
    list->Open(SaveSlotList::kSaveMode);
    // Counted after the first Open, when the list already has its cursor, so a higher count later
    // can only come from reopening.
    const std::size_t cursors = game::MenuCursor::Instances().size();
    ASSERT_TRUE(list->cursor);
    game::MenuCursor* first = list->cursor.get();
    for (int i = 0; i < 3; ++i)
        screen->ReopenList();
    EXPECT_EQ(list->rows().size(), 20u);
    // The child count is checked beside rows() because old row objects could stay under the
    // content even when the list itself holds only 20.
    EXPECT_EQ(list->rowContent->transform()->childCount(), 20);
    EXPECT_EQ(game::MenuCursor::Instances().size(), cursors);
    // An equal count alone would also fit a cursor destroyed and made again; the same pointer
    // shows that it was kept.
    EXPECT_EQ(list->cursor.get(), first);
    EXPECT_FALSE(list->recordsCurrent()) << "the next refresh reloads";
}

// The second argument of SaveAt orders the saves in time. Of slots 3, 7 and 5 with minutes 1, 5
// and 2, slot 7 is the newest although it was not written last.
TEST_F(SavePageTest, TheCursorGoesToTheNewestSaveAndToRowZeroWithNone) {
    list->Open(SaveSlotList::kSaveMode);
    list->RefreshRows();
    list->ResetCursorAndScroll(true);
    EXPECT_EQ(list->cursorIndex(), 0);

    SaveAt(3, 1);
    SaveAt(7, 5);
    SaveAt(5, 2);
    struct Case {
        std::int32_t mode;
        int specialMinute;
        std::int32_t index;
    };
    // Each case holds the mode, the minute of a save in special slot B (-1 for none) and the
    // expected row. Slot 7 is row 7 - 1 = 6 in save mode and row 7 + 1 = 8 in load mode. A special
    // save at minute 9 is newer than minute 5 and takes load mode to row 1, but save mode does not
    // list it and stays at 6.
    const Case cases[] = {
        {SaveSlotList::kSaveMode, -1, 6},
        {SaveSlotList::kLoadMode, -1, 8},
        {SaveSlotList::kLoadMode, 9, 1},
        {SaveSlotList::kSaveMode, 9, 6},
    };
    // The cases share one save folder, so their order matters: those without a special save have
    // to run before the one that writes it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        if (c.specialMinute >= 0)
            SaveAt(SaveManager::kSpecialSlotB, c.specialMinute);
        list->Open(c.mode);
        list->RefreshRows();
        list->ResetCursorAndScroll(true);
        EXPECT_EQ(list->cursorIndex(), c.index);
        EXPECT_TRUE(list->rows()[c.index]->selected());
    }
}

TEST_F(SavePageTest, ASlotWhoseFileDoesNotReadShowsTheDamagedText) {
    SaveAt(6, 1);
    // Half of the file is cut off, so it still exists but can no longer be read as a whole save.
    fs::resize_file(SlotPath(6), fs::file_size(SlotPath(6)) / 2);
    // The file was changed without the manager, so the slots are read from disk again before the
    // list shows them.
    Run(SaveManager::Instance().LoadAll());
    list->Open(SaveSlotList::kSaveMode);
    list->RefreshRows();
    EXPECT_EQ(RowView(5).messageText->text(), Text(MessageKeys::SlotDamaged));
    // A damaged slot counts as without data for display and yet as occupied for saving, so these
    // two checks must not be merged into one.
    EXPECT_TRUE(list->rows()[5]->noData());
    EXPECT_TRUE(SaveSlotList::IsOccupied(list->records()[5])) << "saving there asks first";
}

// An empty slot skips kConfirm: the step inside ChooseSlot already saves and leaves the page in
// kSave with the result popup up.
TEST_F(SavePageTest, AnEmptySlotSavesAtOnceAndTheRowShowsTheSave) {
    Show();
    EXPECT_TRUE(list->cursorShown());
    ChooseSlot(3);
    ASSERT_EQ(screen->CurrentState(), SaveScreen::kSave);
    EXPECT_TRUE(fs::exists(SlotPath(3)));
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 1);
    EXPECT_TRUE(PopupShown());
    // While shown, the popup hangs under the factory's panel layer and no longer under the page it
    // was built in.
    EXPECT_EQ(popup->transform()->parent(), factory->PanelLayer->transform());
    EXPECT_EQ(popup->message->text(), Text(MessageKeys::SaveDone));
    // The result form of the popup uses one message and one button; the parts needed only for a
    // question or a hint are switched off.
    EXPECT_FALSE(popup->secondMessage->gameObject()->activeSelf());
    EXPECT_FALSE(popup->row->gameObject()->activeSelf());
    EXPECT_FALSE(popup->secondButton->gameObject()->activeSelf());
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 905}));
    EXPECT_EQ(popup->firstButton->label->text(), Text(MessageKeys::ResultOk));
    Click(popup->firstButton.get());
    EXPECT_EQ(screen->CurrentState(), SaveScreen::kSelect);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(screen->played.back(), 902);
    EXPECT_FALSE(list->rows()[2]->noData()) << "the completed save shows at once";
    EXPECT_TRUE(list->rows()[2]->selected());
}

// In the question the first button means No and the second Yes. The result popup reuses the first
// button as its OK, so the meaning of a click depends on the state.
TEST_F(SavePageTest, AnOccupiedSlotAsksAndNoKeepsItYesOverwritesIt) {
    SaveAt(3, 1);
    const std::string before = SaveManager::Instance().GetSlots()[2].timeStamp;
    Show();
    EXPECT_EQ(list->cursorIndex(), 2) << "the first showing goes to the newest save";
    ChooseSlot(3);
    ASSERT_EQ(screen->CurrentState(), SaveScreen::kConfirm);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(screen->overlay->activeSelf());
    EXPECT_EQ(popup->question->text(), Text(MessageKeys::OverwriteQuestion));
    EXPECT_EQ(popup->row->GetTitle(), Text(MessageKeys::SlotCaption) + "3");
    EXPECT_EQ(popup->row->view->leaderNameText->text(), "Ada");
    EXPECT_EQ(popup->secondButton->label->text(), Text(MessageKeys::OverwriteYes));
    EXPECT_EQ(popup->firstButton->label->text(), Text(MessageKeys::OverwriteNo));
    EXPECT_TRUE(screen->IsHandlingBack()) << "back waits while the popup is up";

    Click(popup->firstButton.get());
    EXPECT_EQ(screen->CurrentState(), SaveScreen::kSelect);
    EXPECT_EQ(SaveManager::Instance().GetSlots()[2].timeStamp, before);
    EXPECT_EQ(list->selectedRecord().slotId, 3) << "the decided slot stays selected";
    EXPECT_TRUE(list->rows()[2]->selected());
    EXPECT_FALSE(screen->IsHandlingBack());

    // The clock is moved before overwriting so that the new time stamp can differ from the old
    // one; with equal stamps the check below could not tell that the slot was written.
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 5, 1, 11, 0));
    ChooseSlot(3);
    Click(popup->secondButton.get());
    ASSERT_EQ(screen->CurrentState(), SaveScreen::kSave);
    EXPECT_EQ(popup->message->text(), Text(MessageKeys::SaveDone));
    EXPECT_NE(SaveManager::Instance().GetSlots()[2].timeStamp, before);
    // In order: 2 for the first choice, 902 for No, 2 for the second choice, 2 for Yes and 905 for
    // the completed save.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 902, 2, 2, 905}));
}

// A save that fails keeps the slot's earlier file and the save counter.
TEST_F(SavePageTest, AFailedSaveShowsItsMessageWithSoundFourAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool hint;
    };
    // The disk full case pretends that no space is left. The write error case puts a directory
    // with a child where the file of slot 8 belongs, so the file cannot be written there.
    const Case cases[] = {
        {"disk full", [] { eng::DiskUtilsNative::SetAvailableOverride(0); }, true},
        {"write error", [] { fs::create_directories(SlotPath(8) / "blocker"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A starting value other than zero shows that the counter is neither raised nor reset by
        // the failure.
        game::UserDataManager::Instance().SetSaveCount(10);
        c.arrange();
        screen->Open(nullptr);
        Show();
        // The hint flag also picks the slot: 4 for the full disk and 8 for the blocked path.
        ChooseSlot(c.hint ? 4 : 8);
        ASSERT_EQ(screen->CurrentState(), SaveScreen::kSave);
        EXPECT_EQ(popup->message->text(), Text(MessageKeys::SaveFailed));
        EXPECT_EQ(popup->secondMessage->text(), c.hint ? Text(MessageKeys::DiskFull) : "");
        EXPECT_EQ(popup->secondMessage->gameObject()->activeSelf(), c.hint);
        EXPECT_EQ(screen->played.back(), 4);
        EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 10);
        Click(popup->firstButton.get());
        // The override is static state that outlasts one case. Left in place, it would make the
        // write error case fail for lack of space as well.
        eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
    }

    SaveAt(5, 1);
    const auto size = fs::file_size(SlotPath(5));
    // Now the full disk meets an occupied slot. Choosing it raises the question first, so the
    // second button is what starts the save, and the earlier file must keep its size and stay
    // valid.
    eng::DiskUtilsNative::SetAvailableOverride(0);
    ChooseSlot(5);
    Click(popup->secondButton.get());
    EXPECT_EQ(popup->message->text(), Text(MessageKeys::SaveFailed));
    EXPECT_EQ(fs::file_size(SlotPath(5)), size);
    EXPECT_TRUE(SaveManager::Instance().GetSlots()[4].isValid);
    eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
}

TEST_F(SavePageTest, SavingWithNoSlotChosenShowsNoSuccess) {
    Show();
    // Requests the saving state directly, without a choice in the list. The request takes effect
    // in the next Step and must end like a failed save, with the counter still at 0.
    screen->RequestState(SaveScreen::kSave);
    Step();
    EXPECT_EQ(popup->message->text(), Text(MessageKeys::SaveFailed));
    EXPECT_EQ(screen->played.back(), 4);
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 0);
    EXPECT_FALSE(SaveManager::Instance().HasAnySave());
}

TEST_F(SavePageTest, HidingKeepsTheStateAndThePopupAndMovesThePageAway) {
    SaveAt(2, 1);
    Show();
    ChooseSlot(2);
    ASSERT_EQ(screen->CurrentState(), SaveScreen::kConfirm);
    screen->SetVisible(false);
    // An update while hidden must not move the state on or close the popup.
    Step();
    EXPECT_EQ(screen->CurrentState(), SaveScreen::kConfirm);
    EXPECT_TRUE(PopupShown());
    // Hiding shifts the page sideways to kOffScreen, and showing it again puts x back to 0.
    EXPECT_FLOAT_EQ(screen->transform()->localPosition().x, SaveScreen::kOffScreen);
    screen->SetVisible(true);
    EXPECT_EQ(screen->CurrentState(), SaveScreen::kConfirm) << "showing again resumes";
    EXPECT_FLOAT_EQ(screen->transform()->localPosition().x, 0.0f);
}

}  // namespace
