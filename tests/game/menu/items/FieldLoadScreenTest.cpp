/*
 * Takes the load screen from its closed state through slot choice, question popup, fade and load,
 * and ends either with a requested map or back in the list. SaveAt writes a save of the running
 * game, and the tests then change money, names or place, so a restored value can be told from one
 * left alone. Saves are written before Open, because entering the list picks the newest one. The
 * recording subclass and the owner's callbacks collect sounds, music stops and calls in order,
 * while Frames moves the fade and the loading forward.
 */
#include "game/menu/items/FieldLoadScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/SaveRowFixture.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

namespace fs = std::filesystem;
using game::CommonSe;
using game::FieldLoadScreen;
using game::SaveManager;
using game::SaveSlotList;
using testing_support::Child;

// Both overrides record the call without passing it on to the base class, so a test can check the
// order of sounds and the length given for a music stop.
class RecordingLoadScreen : public FieldLoadScreen {
public:
    std::vector<std::int32_t> played;
    std::vector<float> musicStops;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
    void StopMusic(float seconds) override { musicStops.push_back(seconds); }
};

// The load screen built from code over the sample's messages: the slot list with part-maker rows and a real
// cursor, the popup, the back button, the notice, a fader on show, and an owner that records its calls.
class FieldLoadScreenTest : public slot_list_test::SlotListFixture {
protected:
    // Parts are built and wired first and the screen's own Setup comes last, since that is where
    // it receives the owner and fills in its texts.
    void SetUp() override {
        SlotListFixture::SetUp();
        game::UserDataRestore::Install();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        // Lets the list get its rows from the test's row builder. The lambda captures nothing, so
        // it may stay registered in the singleton after this fixture is gone.
        game::items::MenuPartMaker::Instance().Register(
            SaveSlotList::kRowKey, [](eng::GameObject* root) { save_row_test::BuildRow(root); });
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        // The image is assigned before Init so the fader has its graphic from the start.
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        fader->CrossFade(0.0f);
        Frames(1);

        eng::GameObject* root = eng::GameObject::CreateUI("LoadScreen");
        screen = root->AddComponent<RecordingLoadScreen>();
        eng::GameObject* listObject = Child(root, "Slots");
        list = listObject->AddComponent<SaveSlotList>();
        list->rowContent = Child(listObject, "Rows");
        list->cursorParent = Child(listObject, "CursorParent");
        eng::GameObject* popupObject = Child(root, "Popup");
        popup = popupObject->AddComponent<game::SaveSlotDialog>();
        popup->row = save_row_test::BuildRow(Child(popupObject, "Row"));
        // Walks over the addresses of the four text pointers, so that each assignment through the
        // loop variable fills one field of the popup.
        for (auto* text : {&popup->message, &popup->secondMessage, &popup->caption, &popup->question})
            *text = Child(popupObject, "Text")->AddComponent<eng::Text>();
        popup->firstButton = popup_test::MakeButton(popupObject, "First");
        popup->secondButton = popup_test::MakeButton(popupObject, "Second");
        screen->slotList = list;
        screen->popup = popup;
        screen->backButton = popup_test::MakeButton(root, "Back");
        screen->title = Child(root, "Title")->AddComponent<eng::Text>();
        screen->notice = Child(root, "Notice")->AddComponent<eng::Text>();
        // This callback and the owner's below capture the fixture, which must therefore outlive
        // the screen's use of them.
        screen->ownerCancel = [this] { ++ownerCancels; };
        game::SystemMenuOwner owner;
        owner.setPartsVisible = [this](bool on) { ownerParts.push_back(on); };
        // The captured pointer lives in the lambda object and not in the coroutine's frame, so the
        // owner that holds the lambda must stay alive while the routine runs. It has no wait of
        // its own and ends as soon as it has recorded the value.
        owner.afterLoad = [this](std::int32_t value) -> eng::Routine {
            afterLoads.push_back(value);
            co_return;
        };
        // The owner is moved into the screen and must not be used here afterwards.
        screen->Setup(std::move(owner));
    }

    // The frame lets the screen settle in the list state. A failed ASSERT leaves only this helper
    // and not the calling test, which would carry on with its next line.
    void Open() {
        screen->SetVisible(true);
        Frames(1);
        ASSERT_EQ(screen->CurrentState(), FieldLoadScreen::kChoose);
    }
    // The row of slot 1-20 in the load layout (the special slots come first).
    static std::int32_t RowOf(int slot) { return slot + 1; }
    bool PopupShown() const { return popup->gameObject()->activeSelf(); }
    // The limit of 600 frames keeps a stuck load from hanging the run. Reaching it is not reported
    // here, so callers check the outcome themselves.
    void WaitWhileLoading() {
        for (int frames = 0; screen->loading() && frames < 600; ++frames)
            Frames(1);
    }
    // Goes through the real button, so the screen's click wiring is tested along with its
    // reaction.
    void Back() { screen->backButton->button->Click(); }

    game::UiFader* fader = nullptr;
    RecordingLoadScreen* screen = nullptr;
    SaveSlotList* list = nullptr;
    game::SaveSlotDialog* popup = nullptr;
    // Gets false when the screen hides the owner's parts and true when it gives them back.
    std::vector<bool> ownerParts;
    std::vector<std::int32_t> afterLoads;
    int ownerCancels = 0;
};

TEST_F(FieldLoadScreenTest, EnteringFromClosedGoesToTheNewestSaveAndScrollsToTheTopOnlyTheFirstTime) {
    // The second argument orders the saves by age, the higher being newer. Slot 7 with 5 beats
    // slot 3 with 1, so the cursor belongs on row 8.
    SaveAt(3, 1);
    SaveAt(7, 5);
    EXPECT_EQ(screen->title->text(), Text(game::MessageKeys::LoadTitle));
    EXPECT_EQ(screen->backButton->label->text(), Text(game::MessageKeys::Back));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(screen->firstOpening());

    Open();
    EXPECT_EQ(ownerParts, std::vector<bool>{false}) << "the owner's parts give way";
    EXPECT_EQ(list->cursorIndex(), RowOf(7));
    EXPECT_FALSE(screen->firstOpening());

    // Back in the list closes with 902 and runs the owner's cancel after the screen's own.
    Back();
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kClosed);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(ownerParts, (std::vector<bool>{false, true}));
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CommonSe::Cancel});
    EXPECT_EQ(ownerCancels, 1);

    // Written while the screen is closed. The cursor was last on row 8, so finding it on row 3
    // shows that the position is worked out anew and not remembered.
    SaveAt(2, 9);
    Open();
    EXPECT_EQ(list->cursorIndex(), RowOf(2)) << "every entry from closed goes to the newest save";
}

TEST_F(FieldLoadScreenTest, AnEmptySlotIsRefusedAndASavedOneAsksWithTheBackButtonIdle) {
    SaveAt(2, 0);
    Open();
    // Slot 5 has no save, so the choice gets only the cursor sound and the screen stays in the
    // list.
    list->Choose(RowOf(5));
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CommonSe::Cursor});
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kChoose);
    EXPECT_FALSE(PopupShown());

    list->Choose(RowOf(2));
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kConfirm);
    EXPECT_EQ(screen->played.back(), CommonSe::Confirm);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->caption->text(), Text(game::MessageKeys::LoadQuestion));
    // The second button carries the yes and the first one the no, which the clicks in the tests
    // below depend on.
    EXPECT_EQ(popup->secondButton->label->text(), Text(game::MessageKeys::OverwriteYes));
    EXPECT_EQ(popup->firstButton->label->text(), Text(game::MessageKeys::OverwriteNo));
    EXPECT_FALSE(popup->question->gameObject()->activeSelf());

    // Counted before the click, so that even a lone refusal sound would be noticed.
    const std::size_t sounds = screen->played.size();
    Back();
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kConfirm) << "back does nothing under the popup";
    EXPECT_EQ(screen->played.size(), sounds);
    EXPECT_EQ(ownerCancels, 0);

    popup->firstButton->button->Click();
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kChoose);
    EXPECT_EQ(screen->played.back(), CommonSe::Cancel);
    EXPECT_FALSE(PopupShown());
}

TEST_F(FieldLoadScreenTest, NoOrCloseBindsTheRunningPartysNamesAgain) {
    SaveAt(2, 0);  // the party's leader is saved as Ada
    game::UserDataManager::Instance().Characters().front()->SetName("Bea");
    // Binds the name variables to the renamed leader. The key {ada} stays the same whatever the
    // name is, so it should now give Bea.
    game::CharacterNames::RefreshNameVariables();
    const game::MessageTable& messages = *game::MessageTable::Instance();
    // Covers both ways out of the question. Choosing the slot binds the saved names for the
    // popup's row, and leaving without loading must undo that, or later messages would speak of
    // the wrong party.
    for (const bool viaNo : {true, false}) {
        SCOPED_TRACE(viaNo ? "no" : "close");
        Open();
        list->Choose(RowOf(2));
        ASSERT_EQ(screen->CurrentState(), FieldLoadScreen::kConfirm);
        EXPECT_EQ(messages.Substitute("{ada}"), "Ada") << "the popup's row shows the save's names";
        if (viaNo)
            popup->firstButton->button->Click();
        else
            screen->Close();
        EXPECT_EQ(messages.Substitute("{ada}"), "Bea");
        // No leads back to the list, so the screen still has to be closed before the next Open;
        // Close has done that already.
        if (viaNo)
            Back();
    }
}

TEST_F(FieldLoadScreenTest, YesFadesStopsTheMusicLoadsAndStartsTheSavedMap) {
    // Money and place go into the save with these values. The money is then set to 5, so reading
    // 1234 at the end can only come from the file.
    game::UserDataManager::Instance().SetMoney(1234);
    game::FieldLocationState& location = game::FieldLocationState::Instance();
    location.SetMapId(2);
    location.SetEntryPoint(1);
    location.SetTransportId(1);
    SaveAt(2, 0);
    game::UserDataManager::Instance().SetMoney(5);
    Open();
    list->Choose(RowOf(2));
    popup->secondButton->button->Click();
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kLoading);
    EXPECT_TRUE(screen->loading());
    EXPECT_EQ(screen->musicStops, std::vector<float>{2.0f});
    // Calls the handler directly, past the button. A repeated yes must not start a second load,
    // which would show up as another music stop.
    screen->OnConfirmYes();  // a second yes while loading
    EXPECT_EQ(screen->musicStops.size(), 1u);

    // Enough frames for the fade to reach its target; the popup stays up until then so that its
    // removal is not seen.
    Frames(40);
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_FALSE(PopupShown()) << "the popup goes once the screen is covered";
    WaitWhileLoading();
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 1234);
    const auto& mapLoad = game::FieldMapLoader::Instance().GetRequest();
    ASSERT_NE(mapLoad, nullptr);
    EXPECT_EQ(mapLoad->GetMapId(), 2);
    // One entry means the owner's routine was called exactly once for this load.
    EXPECT_EQ(afterLoads, std::vector<std::int32_t>{0});
    // A successful load does not go back to the list, unlike the two failing cases below, which
    // end in kChoose.
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kLoading);
}

TEST_F(FieldLoadScreenTest, ADamagedSlotLeavesTheGameAsItWasAndReturnsToTheList) {
    game::UserDataManager::Instance().SetMoney(99);
    SaveAt(4, 0);
    game::UserDataManager::Instance().SetMoney(42);
    Open();
    list->Choose(RowOf(4));
    ASSERT_EQ(screen->CurrentState(), FieldLoadScreen::kConfirm);
    // The file is cut in half only after the question is up, so the slot still counts as saved
    // when it is chosen and the damage is first met by the load itself.
    fs::resize_file(SlotPath(4), fs::file_size(SlotPath(4)) / 2);
    // Drops earlier output, so the mention of slot 4 checked below must come from this load.
    console().Clear();
    popup->secondButton->button->Click();
    WaitWhileLoading();
    // Loading is over by now, and these frames give the fade time to uncover the screen again.
    Frames(60);

    EXPECT_FALSE(screen->loading());
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kChoose);
    // The file holds 99 and the running game 42, so a load that failed halfway but had already
    // applied the money would be caught here.
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 42);
    EXPECT_EQ(game::FieldMapLoader::Instance().GetRequest(), nullptr);
    EXPECT_TRUE(afterLoads.empty());
    EXPECT_TRUE(fader->IsTransparent()) << "the screen comes back";
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(screen->notice->gameObject()->activeSelf());
    EXPECT_TRUE(console().Contains("slot 4"));
}

TEST_F(FieldLoadScreenTest, ASavedPlaceWithoutAMapRecordCountsAsAFailedLoad) {
    // The saved place travels as "map area" and is read back the same way.
    auto& hooks = SaveManager::Instance().Hooks();
    // Replaced before SaveAt, which writes the place with it. Map 999 and transport 1 are stored
    // as "999 1".
    hooks.fieldLocationToJson = [](bool) {
        const auto& saved = game::FieldLocationState::Instance().location;
        return std::to_string(saved.mapId) + " " + std::to_string(saved.transportId);
    };
    // Reading and applying are split: the text is parsed now, and the place changes only when the
    // returned function is called. The numbers are captured by value because the locals are gone
    // by then. Text without numbers gives 0 for both.
    hooks.readFieldLocation = [](const std::string& text) -> std::function<void()> {
        int map = 0;
        int area = 0;
        std::istringstream(text) >> map >> area;
        return [map, area] {
            game::FieldLocationState::Instance().SetMapId(map);
            game::FieldLocationState::Instance().SetTransportId(area);
        };
    };
    game::FieldLocationState& location = game::FieldLocationState::Instance();
    location.SetMapId(999);
    location.SetTransportId(1);
    game::UserDataManager::Instance().SetMoney(99);
    SaveAt(6, 0);
    game::UserDataManager::Instance().SetMoney(42);
    // Moves the running game away from the saved 999, so that finding 3 at the end proves the
    // place was kept or put back.
    location.SetMapId(3);
    console().Clear();
    Open();
    list->Choose(RowOf(6));
    popup->secondButton->button->Click();
    WaitWhileLoading();
    Frames(60);

    // The file itself is intact here. The load fails because of the place it names, and that must
    // be reported as one error and no more.
    EXPECT_EQ(console().Count(eng::LogType::Error, "slot 6 cannot be continued"), 1u);
    EXPECT_EQ(screen->CurrentState(), FieldLoadScreen::kChoose);
    // As with a damaged file, the party's money must be the running game's 42 and not the saved
    // 99.
    EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 42);
    EXPECT_EQ(location.location.mapId, 3);
    EXPECT_EQ(game::FieldMapLoader::Instance().GetRequest(), nullptr);
    EXPECT_TRUE(afterLoads.empty());
}

TEST_F(FieldLoadScreenTest, HasNoSavesCountsEverySlotTheSpecialOnesIncluded) {
    EXPECT_TRUE(screen->HasNoSaves());
    // A single save in a special slot is enough to make the answer false, with the ordinary slots
    // still empty.
    SaveAt(SaveManager::kSpecialSlotB, 0);
    EXPECT_FALSE(screen->HasNoSaves());
    SaveAt(20, 0);
    EXPECT_FALSE(screen->HasNoSaves());
    // The list has an entry for each slot whether it is filled or not: 20 ordinary ones and the
    // two special ones that RowOf skips. Only two of the 22 hold a save here.
    EXPECT_EQ(screen->GetSelectedData().size(), 22u);
}

}  // namespace
