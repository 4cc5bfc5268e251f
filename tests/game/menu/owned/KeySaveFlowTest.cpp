/*
 * Walks the save flow through its states: the opening question, the slot list, the overwrite
 * question, the result message and the questions asked on leaving. The fixture wires a panel by
 * hand and answers in the player's place, through the choice popup for yes or no questions and
 * through the slot popup for overwriting and results. An answer is only recorded by the popup or
 * list; the flow moves on at the next Tick, so each helper ends with one. Sounds and finish
 * callbacks are collected for comparison.
 */
#include "game/menu/owned/KeySaveFlow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/KeySaveFlowParts.h"
#include "game/menu/owned/SavePopupFixture.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

namespace fs = std::filesystem;
using game::CommonSe;
using game::MessageKeys;
using game::SaveFlowState;
using testing_support::Child;

// The list is not cleared between openings, so front() is the first sound since the fixture was
// built and back() the latest.
class RecordingKeySaveFlow : public game::KeySaveFlow {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class KeySaveFlowTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("SavePanel");
        parts = root->AddComponent<game::KeySaveFlowParts>();
        parts->titleLabel = Child(root, "Title")->AddComponent<eng::Text>();
        parts->slotList = Child(root, "Slots")->AddComponent<game::owned::SaveSlotList>();
        eng::GameObject* panelObject = Child(root, "Popup");
        panel = save_popup_test::BuildPopup(panelObject);
        parts->confirmPanel = panel;
        parts->keyGuideHome = Child(root, "GuideHome");
        parts->keyGuide = Child(parts->keyGuideHome.get(), "Guide")->AddComponent<game::KeyGuideBar>();
        parts->frameA = Child(root, "FrameA");
        parts->frameB = Child(root, "FrameB");
        flow = root->AddComponent<RecordingKeySaveFlow>();
        flow->parts = parts;
        flow->Close();
        flow->Initialize();
    }

    void Open(bool promptMode) {
        // Reset on each opening, so a test that opens the flow several times can expect exactly 1
        // after each finish.
        finished = 0;
        flow->Open(promptMode, [this] { ++finished; });
    }
    SaveFlowState State() const { return flow->CurrentState(); }
    game::owned::SaveSlotList& List() const { return *parts->slotList; }
    // Slots are numbered from 1 and list rows from 0, so slot 9 is row 8.
    void ChooseSlot(int slot) {
        List().Choose(slot - 1);
        flow->Tick();
    }
    // Answers the open choice popup: yes is its first option, no its second.
    void AnswerAndTick(bool yes) {
        game::ChoicePopup* popup = OpenChoice();
        // A failed ASSERT leaves only this helper, after recording the failure; the calling test
        // goes on.
        ASSERT_NE(popup, nullptr) << "no question is open";
        popup->SelectOption(yes ? 0 : 1);
        popup->Decide();
        flow->Tick();
    }
    // Choosing the option the cursor already stands on takes one click, any other takes two. On
    // the overwrite question, where the cursor starts on 1, answer 1 is one click and answer 0 is
    // two.
    void PanelAnswer(int option) {
        // A click on another option selects it; a click on the selected one decides.
        if (panel->CursorIndex() != option)
            panel->OnOptionClicked(option);
        panel->OnOptionClicked(option);
        flow->Tick();
    }
    std::string ChoiceCaption() const {
        const game::ChoicePopup* popup = OpenChoice();
        return popup != nullptr ? popup->caption->text() : std::string("<no popup>");
    }

    game::KeySaveFlowParts* parts = nullptr;
    game::SaveSlotPopup* panel = nullptr;
    RecordingKeySaveFlow* flow = nullptr;
    int finished = 0;
};

TEST_F(KeySaveFlowTest, PromptModeNoAndNoAgainComesBackAndYesToQuitFinishesWithoutSaving) {
    Open(true);
    EXPECT_EQ(State(), SaveFlowState::AskSave);
    EXPECT_EQ(ChoiceCaption(), Text(MessageKeys::AskSaveFirst) + "\n" + Text(MessageKeys::AskSaveSecond));
    EXPECT_EQ(parts->keyGuide->transform()->parent(), factory->OverlayLayer->transform()) << "guide lifted";
    AnswerAndTick(false);
    EXPECT_EQ(State(), SaveFlowState::ConfirmQuitAsk);
    EXPECT_EQ(OpenChoice()->cursor(), 1) << "the cursor starts on no";
    // No to quitting leads back to the save question, so the two questions can go round in a
    // circle; only a yes gets out of it.
    AnswerAndTick(false);
    EXPECT_EQ(State(), SaveFlowState::AskSave);
    AnswerAndTick(false);
    AnswerAndTick(true);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(flow->played.empty()) << "the popups sound their own keys";
    // Finishing by this path must leave the save counter untouched.
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 0);
    flow->Close();
    // The guide was moved under the overlay layer while the flow was open; closing has to return
    // it to its home.
    EXPECT_EQ(parts->keyGuide->transform()->parent(), parts->keyGuideHome->transform());
    EXPECT_EQ(State(), SaveFlowState::Idle);
}

TEST_F(KeySaveFlowTest, BackingOutOfTheListAsksByModeAndAttempt) {
    struct Case {
        const char* name;
        bool promptMode;
        bool attemptFirst;
        SaveFlowState asked;
    };
    // Only prompt mode with nothing tried asks about quitting unsaved. One save attempt, or plain
    // mode, leads to the ordinary leave question.
    const Case cases[] = {
        {"prompt, nothing tried", true, false, SaveFlowState::ConfirmQuitUnsaved},
        {"prompt, after a save", true, true, SaveFlowState::ConfirmLeave},
        {"plain", false, false, SaveFlowState::ConfirmLeave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.promptMode);
        // Prompt mode opens on the save question, so a yes is needed to reach the list; plain mode
        // starts there.
        if (c.promptMode)
            AnswerAndTick(true);
        ASSERT_EQ(State(), SaveFlowState::SelectSlot);
        EXPECT_EQ(List().rows().size(), 20u);
        EXPECT_EQ(parts->keyGuide->requests().size(), 3u) << "the move-keys text is left out";
        if (c.attemptFirst) {
            // Slot 9 is empty, so the save runs without an overwrite question. The answer 1 then
            // dismisses the result message and returns to the list.
            ChooseSlot(9);
            ASSERT_EQ(State(), SaveFlowState::Saving);
            PanelAnswer(1);
        }
        List().Back();
        flow->Tick();
        EXPECT_EQ(State(), c.asked);
        EXPECT_EQ(ChoiceCaption(), Text(c.asked == SaveFlowState::ConfirmLeave ? MessageKeys::ConfirmLeave
                                                                               : MessageKeys::ConfirmQuit));
        AnswerAndTick(true);
        EXPECT_EQ(finished, 1);
        flow->Close();
    }
}

TEST_F(KeySaveFlowTest, AnOccupiedSlotAsksAndANoComesBackFreshSoTheCursorResets) {
    // Fills slot 3 before the list is opened; the returned 1 means the save succeeded.
    ASSERT_EQ(game::SaveManager::Instance().SaveToSlot(3, nullptr, false), 1);
    Open(false);
    ChooseSlot(1);
    ASSERT_EQ(State(), SaveFlowState::Saving) << "slot 1 is empty: saved at once";
    // A save attempt ends the fresh state, and opening the flow again restores it.
    EXPECT_FALSE(flow->fresh());
    PanelAnswer(1);
    ChooseSlot(3);
    ASSERT_EQ(State(), SaveFlowState::ConfirmOverwrite);
    EXPECT_EQ(panel->questionLabel->text(), Text(MessageKeys::OverwriteQuestion));
    EXPECT_EQ(panel->CursorIndex(), 1) << "the cursor starts on no";
    EXPECT_EQ(panel->slotCaption->text(), "3");
    flow->Close();

    Open(false);
    ChooseSlot(3);
    ASSERT_EQ(State(), SaveFlowState::ConfirmOverwrite);
    EXPECT_TRUE(flow->fresh());
    PanelAnswer(1);
    EXPECT_EQ(State(), SaveFlowState::SelectSlot);
    EXPECT_TRUE(flow->fresh());
    // Slot 3 is row 2, so a cursor on row 0 shows that the list was opened anew and did not keep
    // its place.
    EXPECT_EQ(List().cursorRow(), 0) << "the list was opened fresh";

    ChooseSlot(3);
    // Yes is option 0 while the cursor starts on no, so the helper clicks twice: once to select
    // and once to decide.
    PanelAnswer(0);
    EXPECT_EQ(State(), SaveFlowState::Saving);
    EXPECT_FALSE(flow->fresh());
    EXPECT_EQ(panel->messageLabel->text(), Text(MessageKeys::SaveDone));
}

TEST_F(KeySaveFlowTest, TheResultIsOneMessageBySaveAnswer) {
    struct Case {
        const char* name;
        int slot;
        std::function<void()> arrange;
        std::string message;
        std::int32_t sound;
        std::int32_t count;
    };
    // The write error comes from a directory placed where slot 8's file belongs; the entry inside
    // keeps that directory from being empty. The sounds are compared as named: success plays
    // CommonSe::Error, both failures CommonSe::Cursor.
    const Case cases[] = {
        {"saved", 6, [] {}, Text(MessageKeys::SaveDone), CommonSe::Error, 11},
        {"disk full", 7, [] { eng::DiskUtilsNative::SetAvailableOverride(0); },
         Text(MessageKeys::SaveFailed) + "\n" + Text(MessageKeys::DiskFull), CommonSe::Cursor, 10},
        {"write error", 8, [] { fs::create_directories(SlotPath(8) / "blocker"); },
         Text(MessageKeys::SaveFailed), CommonSe::Cursor, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // A known start value shows whether the save was counted: 10 becomes 11 on success and
        // stays 10 after either failure.
        game::UserDataManager::Instance().SetSaveCount(10);
        Open(false);
        ChooseSlot(c.slot);
        ASSERT_EQ(State(), SaveFlowState::Saving);
        EXPECT_EQ(panel->messageLabel->text(), c.message);
        EXPECT_EQ(flow->played.back(), c.sound);
        EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), c.count);
        // The result needs no choice, so option 0 is hidden and option 1 alone serves as the OK
        // button.
        EXPECT_FALSE(panel->options[0]->gameObject()->activeSelf());
        EXPECT_EQ(panel->options[1]->label->text(), Text(MessageKeys::ResultOk));
        PanelAnswer(1);
        EXPECT_EQ(State(), SaveFlowState::SelectSlot);
        flow->Close();
        // Lifted after every case, or the simulated full disk would also decide the write error
        // case that follows.
        eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
    }
    // The list spans all cases, so its front is the sound of the first slot choice, played before
    // any result.
    EXPECT_EQ(flow->played.front(), CommonSe::Confirm) << "the slot choice sounds";
}

}  // namespace
