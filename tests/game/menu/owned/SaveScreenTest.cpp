/*
 * Drives the save screen with scripted keys and checks its state, its popup, its sounds and the
 * slots it writes. SetUp builds the menu host, screen, list and popup by hand and runs the
 * screen's setup routine to its end before a test begins. Deciding on an empty slot goes from
 * kList straight to kSave, while an occupied one passes through kConfirm; closing the result leads
 * back to kList. Cancel in the list only raises a close request, which the fixture counts.
 */
#include "game/menu/owned/SaveScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/owned/SavePopupFixture.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyCode;
using game::MessageKeys;
using game::owned::SaveScreen;
using testing_support::Child;

// Records sound ids in the order they are asked for in place of playing them, so a test can
// compare whole sequences.
class SaveScreenRecordingScreen : public SaveScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class SaveScreenTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        eng::GameObject* hostRoot = eng::GameObject::CreateUI("Menu");
        host = hostRoot->AddComponent<game::GuideHost>();
        auto* layout = hostRoot->AddComponent<game::GuideHostLayout>();
        // The key guide starts out under this slot, which lets a test see it move to the overlay
        // layer while a popup is open and come back afterwards.
        layout->guideSlot = Child(hostRoot, "GuideSlot");
        host->layout = layout;
        host->keyGuide = Child(layout->guideSlot.get(), "Guide")->AddComponent<game::KeyGuideBar>();

        eng::GameObject* root = eng::GameObject::CreateUI("SaveScreen");
        screen = root->AddComponent<SaveScreenRecordingScreen>();
        list = root->AddComponent<slot_list_test::RecordingList>();
        // The list gets its rows from this callback, so it is set before the setup routine runs.
        list->rowBuilder = [](eng::GameObject* parent) {
            return slot_row_test::BuildRow(Child(parent, "Row"));
        };
        eng::GameObject* popupObject = Child(root, "Popup");
        popup = save_popup_test::BuildPopup(popupObject);
        popup->row = slot_row_test::BuildRow(Child(popupObject, "Row"));
        screen->root = root;
        screen->list = list;
        screen->popup = popup;
        bool done = false;
        // The lambda captures nothing and takes its pointers as parameters, because a coroutine
        // keeps copies of its parameters but not of the captures, which would go with the
        // temporary lambda at the end of this statement.
        screen->StartCoroutine([](SaveScreen* s, game::MenuGuideHost* h, bool* flag) -> eng::Routine {
            co_yield s->SetupRoutine(h);
            *flag = true;
        }(screen, host, &done));
        // The base class must be named here: the fixture's own host, the menu host, hides the
        // engine host of the same name.
        ASSERT_TRUE(EngineTest::host.RunUntil([&] { return done; }, 60));
        ASSERT_TRUE(screen->isReady());
        screen->AddCloseRequestedHandler([this] { ++closeRequests; });
    }
    // One frame, then the screen's step.
    void Step(int frames = 1) {
        // The frame runs before the tick, so the tick sees the input that belongs to that frame.
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            screen->Tick();
        }
    }
    // The idle step first separates this press from the one before, so two taps of the same key
    // count as two fresh presses.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    // Activating the list chooses a cursor row by itself, so the wanted row is set afterwards.
    // Rows count from 0: row 2 is slot 3.
    void OpenOn(int row) {
        screen->SetActive(true);
        Step();
        list->SetCursorRow(row);
    }
    bool PopupShown() const { return popup->gameObject()->activeSelf(); }
    std::string SavedStamp(int slot) const {
        for (const auto& record : game::SaveManager::Instance().GetSlots())
            if (record.slotId == slot)
                return record.timeStamp;
        return "";
    }

    game::GuideHost* host = nullptr;
    SaveScreenRecordingScreen* screen = nullptr;
    slot_list_test::RecordingList* list = nullptr;
    game::SaveSlotPopup* popup = nullptr;
    int closeRequests = 0;
};

TEST_F(SaveScreenTest, AnEmptySlotSavesWithoutAQuestionAndTheResultReturnsToTheSavedRow) {
    OpenOn(0);
    ASSERT_EQ(screen->state(), SaveScreen::kList);
    EXPECT_EQ(list->rowViews().size(), 20u);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->state(), SaveScreen::kSave);
    EXPECT_FALSE(screen->CanLeave());
    // The decision sounds first and the result second; a failed save ends on 4 where this one ends
    // on 905.
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 905}));
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->messageLabel->text(), Text(MessageKeys::SaveDone));
    // The result is a message with one button, so option 0 is hidden and option 1 remains to close
    // it.
    EXPECT_FALSE(popup->options[0]->gameObject()->activeSelf());
    EXPECT_EQ(host->keyGuide->transform()->parent(), factory->OverlayLayer->transform());
    EXPECT_FALSE(SavedStamp(1).empty()) << "slot 1 was written";

    // Read back: the slot restores the running game's party.
    game::UserDataRestore::Install();
    // The running data is emptied before loading, so the name checked below can only come from the
    // saved slot.
    game::UserDataManager::Instance().Clear();
    Run(game::SaveManager::Instance().LoadAll());
    // Answers are counted apart from their value, so a failed load also ends the wait and is then
    // reported by the check on restored.
    int answers = 0;
    bool restored = false;
    list->StartCoroutine(list->LoadRoutine(1, [&](bool ok) {
        ++answers;
        restored = ok;
    }));
    ASSERT_TRUE(EngineTest::host.RunUntil([&] { return answers > 0; }, 120));
    EXPECT_TRUE(restored);
    EXPECT_EQ(game::UserDataManager::Instance().GetPartyCharacterAt(0)->GetName(), "Ada");

    Tap(KeyCode::Backspace);  // Cancel closes a one-button message too
    EXPECT_EQ(screen->state(), SaveScreen::kList);
    EXPECT_TRUE(screen->CanLeave());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(list->cursorRow(), 0) << "the list keeps the saved row";
    EXPECT_EQ(host->keyGuide->transform()->parent(), host->layout->guideSlot->transform());
    // The Cancel that closed the message must not reach the list as well, where it would ask for
    // the screen to close.
    EXPECT_EQ(closeRequests, 0);
}

TEST_F(SaveScreenTest, AnOccupiedSlotAsksFirstNoKeepsTheOldSaveAndYesOverwritesIt) {
    SaveAt(3, 1);
    const std::string before = SavedStamp(3);
    OpenOn(2);
    Tap(KeyCode::Return);
    ASSERT_EQ(screen->state(), SaveScreen::kConfirm);
    EXPECT_FALSE(screen->CanLeave());
    EXPECT_EQ(popup->questionLabel->text(), Text(MessageKeys::OverwriteQuestion));
    EXPECT_EQ(popup->CursorIndex(), 1) << "No is preselected";
    EXPECT_EQ(popup->row->GetTitle(), Text(MessageKeys::SlotCaption) + "3");

    // Cancel in the question counts as No: the list returns and the stamp is unchanged.
    Tap(KeyCode::Backspace);
    EXPECT_EQ(screen->state(), SaveScreen::kList);
    EXPECT_EQ(SavedStamp(3), before);

    // The time stamp is the proof of overwriting, so the clock is pinned to a chosen time; a save
    // made at the same reading as the old one could not be told from it.
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 5, 1, 11, 0));
    Tap(KeyCode::Return);
    ASSERT_EQ(screen->state(), SaveScreen::kConfirm);
    // The cursor starts on No, option 1, so one step left reaches Yes, option 0.
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(popup->CursorIndex(), 0);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->state(), SaveScreen::kSave);
    EXPECT_NE(SavedStamp(3), before);
}

TEST_F(SaveScreenTest, FailedSavesShowTheirMessageWithTheBuzzerAndLeaveTheCounterAsItWas) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::string message;
    };
    // A full disk adds a separator and its reason to the failure text, while a write error shows
    // the failure text alone. The second case puts a directory with something in it where the file
    // of slot 8 belongs, so no file can be written there.
    const Case cases[] = {
        {"disk full", [] { eng::DiskUtilsNative::SetAvailableOverride(0); },
         Text(MessageKeys::SaveFailed) + Text(MessageKeys::SaveResultSeparator) +
             Text(MessageKeys::DiskFull)},
        {"write error", [] { fs::create_directories(SlotPath(8) / "blocker"); },
         Text(MessageKeys::SaveFailed)},
    };
    // Row 7 is slot 8, the one whose path the second case blocks.
    OpenOn(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        const std::int32_t counter = game::UserDataManager::Instance().GetSaveCount();
        screen->played.clear();
        Tap(KeyCode::Return);
        ASSERT_EQ(screen->state(), SaveScreen::kSave);
        EXPECT_EQ(popup->messageLabel->text(), c.message);
        // Only the final sound is compared, since the decision sounds before it.
        EXPECT_EQ(screen->played.back(), 4);
        EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), counter);
        Tap(KeyCode::Return);
        EXPECT_EQ(screen->state(), SaveScreen::kList);
        EXPECT_EQ(list->cursorRow(), 7);
        // The override outlasts the case, so it is lifted here; otherwise the write error would be
        // reported as a full disk.
        eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
    }
    Tap(KeyCode::Backspace);
    EXPECT_EQ(closeRequests, 1) << "Cancel in the list asks the owner to close";
    EXPECT_EQ(screen->state(), SaveScreen::kList);
}

}  // namespace
