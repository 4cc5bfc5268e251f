/*
 * Runs a save flow through its states on a hand-built panel and checks what a player would meet:
 * the state, the captions, the sounds, the save counter and the slot files. Helpers feed one
 * input, a list choice or a button click, and then call Tick, and the tests read the state after
 * that. Questions come up in two places: yes/no popups from the prefab factory, answered with
 * AnswerAndTick, and the flow's own dialog panel for overwriting and results, clicked with Click.
 * Slots are counted from 1 here, while the list and GetSlots() are indexed from 0.
 */
#include "game/menu/items/PointerSaveFlow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/disk/DiskUtilsNative.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/items/PointerSaveFlowParts.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/menu/items/SaveRowFixture.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

namespace fs = std::filesystem;
using game::CommonSe;
using game::MessageKeys;
using game::SaveFlowState;
using testing_support::Child;

// Records the sounds the choices play.
class RecordingPointerSaveFlow : public game::PointerSaveFlow {
public:
    // Ids in playing order. Nothing clears it between Open calls, so tests look at back() for the
    // latest sound or compare the whole list after a single Open.
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class PointerSaveFlowTest : public save_flow_test::SaveFlowFixture {
protected:
    // The base SetUp runs first because the flow's dialogs need the message table and popup
    // factory it creates; the parts are complete before the flow receives them.
    void SetUp() override {
        SaveFlowFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("SavePanel");
        parts = root->AddComponent<game::PointerSaveFlowParts>();
        parts->titleLabel = Child(root, "Title")->AddComponent<eng::Text>();
        parts->slotList = Child(root, "Slots")->AddComponent<game::SaveSlotList>();
        eng::GameObject* panelObject = Child(root, "Panel");
        panel = panelObject->AddComponent<game::SaveSlotDialog>();
        panel->row = save_row_test::BuildRow(Child(panelObject, "Row"));
        for (auto* text : {&panel->message, &panel->secondMessage, &panel->caption, &panel->question})
            *text = Child(panelObject, "Text")->AddComponent<eng::Text>();
        panel->firstButton = popup_test::MakeButton(panelObject, "Yes");
        panel->secondButton = popup_test::MakeButton(panelObject, "No");
        parts->confirmPanel = panel;
        parts->frameA = Child(root, "FrameA");
        parts->frameB = Child(root, "FrameB");
        parts->backButton = popup_test::MakeButton(root, "Back");
        flow = root->AddComponent<RecordingPointerSaveFlow>();
        flow->parts = parts;
        // As the host makes it: closed first (no state machine yet), then initialised.
        flow->Close();
        flow->Initialize();
    }

    // Resets the counter first, so finished counts the callbacks of the latest Open and a value of
    // 1 also rules out a second call.
    void Open(bool promptMode) {
        finished = 0;
        flow->Open(promptMode, [this] { ++finished; });
    }
    SaveFlowState State() const { return flow->CurrentState(); }
    game::SaveSlotList& List() const { return *parts->slotList; }
    void ChooseSlot(int slot) {
        List().Choose(slot - 1);
        flow->Tick();
    }
    void Back() {
        parts->backButton->button->Click();
        flow->Tick();
    }
    void Click(game::LabeledButton* button) {
        button->button->Click();
        flow->Tick();
    }
    void AnswerAndTick(bool yes) {
        Answer(yes);
        flow->Tick();
    }
    // Fills a slot through the manager directly, so the flow has neither played a sound nor
    // counted an attempt when the test opens it.
    void SaveTo(int slot) { ASSERT_EQ(game::SaveManager::Instance().SaveToSlot(slot, nullptr, false), 1); }
    bool FramesShown() const { return parts->frameA->activeSelf() && parts->frameB->activeSelf(); }

    game::PointerSaveFlowParts* parts = nullptr;
    game::SaveSlotDialog* panel = nullptr;
    RecordingPointerSaveFlow* flow = nullptr;
    int finished = 0;
};

// Path taken: AskSave, no, ConfirmQuitAsk, no, AskSave, no, ConfirmQuitAsk, yes. The four answers
// account for the four sounds expected below, three Cancel and one Confirm.
TEST_F(PointerSaveFlowTest, PromptModeNoAndNoAgainComesBackAndYesToQuitFinishesWithoutSaving) {
    Open(true);
    EXPECT_EQ(State(), SaveFlowState::AskSave);
    EXPECT_FALSE(FramesShown());
    EXPECT_EQ(Caption(), Text(MessageKeys::AskSaveFirst) + "\n" + Text(MessageKeys::AskSaveSecond));
    // Yes is the popup's second button, which the fixture's Answer relies on.
    EXPECT_EQ(OpenPopup()->GetSecondButton()->label->text(), Text(MessageKeys::Yes));
    AnswerAndTick(false);
    EXPECT_EQ(State(), SaveFlowState::ConfirmQuitAsk);
    EXPECT_EQ(Caption(), Text(MessageKeys::ConfirmQuit));
    AnswerAndTick(false);
    EXPECT_EQ(State(), SaveFlowState::AskSave);
    AnswerAndTick(false);
    AnswerAndTick(true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(flow->played, (std::vector<std::int32_t>{CommonSe::Cancel, CommonSe::Cancel, CommonSe::Cancel,
                                                       CommonSe::Confirm}));
    EXPECT_FALSE(flow->saved());
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 0);

    flow->Close();
    EXPECT_EQ(State(), SaveFlowState::Idle);
    EXPECT_FALSE(flow->gameObject()->activeSelf());
}

// Backing out of the list asks to quit unsaved only in prompt mode before any save attempt.
TEST_F(PointerSaveFlowTest, BackingOutOfTheListAsksByModeAndAttempt) {
    struct Case {
        const char* name;
        bool promptMode;
        bool attemptFirst;
        SaveFlowState asked;
        std::int32_t caption;
    };
    const Case cases[] = {
        {"prompt, nothing tried", true, false, SaveFlowState::ConfirmQuitUnsaved, MessageKeys::ConfirmQuit},
        {"prompt, after a save", true, true, SaveFlowState::ConfirmLeave, MessageKeys::ConfirmLeave},
        {"plain", false, false, SaveFlowState::ConfirmLeave, MessageKeys::ConfirmLeave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.promptMode);
        // Prompt mode starts at AskSave and needs a yes to reach the list; plain mode opens on the
        // list.
        if (c.promptMode)
            AnswerAndTick(true);
        ASSERT_EQ(State(), SaveFlowState::SelectSlot);
        EXPECT_TRUE(FramesShown());
        // Slot 3 must be empty here to go straight to Saving. The cases share one save directory,
        // so another case that attempts a save would need its own slot or would stop at
        // ConfirmOverwrite.
        if (c.attemptFirst) {
            ChooseSlot(3);
            ASSERT_EQ(State(), SaveFlowState::Saving);
            Click(panel->secondButton.get());
            ASSERT_EQ(State(), SaveFlowState::SelectSlot);
        }
        Back();
        EXPECT_EQ(State(), c.asked);
        EXPECT_EQ(Caption(), Text(c.caption));
        AnswerAndTick(false);
        EXPECT_EQ(State(), SaveFlowState::SelectSlot) << "no goes back to the list";
        Back();
        AnswerAndTick(true);
        EXPECT_EQ(finished, 1);
        flow->Close();
    }
}

TEST_F(PointerSaveFlowTest, AnEmptySlotSavesAtOnceAndAnOccupiedOneAsksFirst) {
    SaveTo(2);
    // A known start value, set after SaveTo: 5 after the first save, still 5 after the refused
    // overwrite, 6 after the accepted one.
    game::UserDataManager::Instance().SetSaveCount(4);
    Open(false);
    ChooseSlot(5);
    EXPECT_EQ(State(), SaveFlowState::Saving);
    EXPECT_TRUE(game::SaveManager::Instance().GetSlots()[4].isValid);
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 5);
    EXPECT_EQ(panel->message->text(), Text(MessageKeys::SaveDone));
    EXPECT_EQ(flow->played.back(), CommonSe::Error) << "905 for a save";
    Click(panel->secondButton.get());
    EXPECT_EQ(State(), SaveFlowState::SelectSlot);

    ChooseSlot(2);
    EXPECT_EQ(State(), SaveFlowState::ConfirmOverwrite);
    EXPECT_EQ(panel->question->text(), Text(MessageKeys::OverwriteQuestion));
    EXPECT_EQ(panel->row->numberText(), "2");
    // The overwrite question is the flow's own panel, moved under the factory's panel layer with
    // the blocker on, so its buttons are clicked directly instead of through Answer.
    EXPECT_TRUE(factory->Blocker->activeSelf());
    EXPECT_EQ(panel->transform()->parent(), factory->PanelLayer->transform());
    Click(panel->secondButton.get());
    EXPECT_EQ(State(), SaveFlowState::SelectSlot);
    EXPECT_EQ(List().cursorIndex(), 1) << "back on the slot chosen before";
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 5) << "no save";

    ChooseSlot(2);
    Click(panel->firstButton.get());
    EXPECT_EQ(State(), SaveFlowState::Saving);
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 6);
}

// The result panel by the save's answer; a failed save leaves the slot's file and the counter as they were.
TEST_F(PointerSaveFlowTest, TheResultPanelReportsEachAnswer) {
    struct Case {
        const char* name;
        int slot;
        // Runs before the flow opens. The disk-full case reports zero free space; the write-error
        // case puts a non-empty directory at the slot's own path, so a file cannot be written
        // there.
        std::function<void()> arrange;
        std::int32_t title;
        // Message key of the second line, or -1 when that line must be empty and hidden.
        std::int32_t extra;
        // A success expects the constant named Error and both failures Cursor, so the names say
        // nothing about the outcome.
        std::int32_t sound;
    };
    const Case cases[] = {
        {"saved", 6, [] {}, MessageKeys::SaveDone, -1, CommonSe::Error},
        {"disk full", 7, [] { eng::DiskUtilsNative::SetAvailableOverride(0); }, MessageKeys::SaveFailed,
         MessageKeys::DiskFull, CommonSe::Cursor},
        {"write error", 8, [] { fs::create_directories(SlotPath(8) / "blocker"); }, MessageKeys::SaveFailed,
         -1, CommonSe::Cursor},
    };
    // Each case has its own slot, 6, 7 or 8, which is empty at that point, so no overwrite
    // question comes between the choice and the result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        game::UserDataManager::Instance().SetSaveCount(10);
        Open(false);
        ChooseSlot(c.slot);
        ASSERT_EQ(State(), SaveFlowState::Saving);
        EXPECT_EQ(panel->message->text(), Text(c.title));
        EXPECT_EQ(panel->secondMessage->text(), c.extra < 0 ? "" : Text(c.extra));
        EXPECT_EQ(panel->secondMessage->gameObject()->activeSelf(), c.extra >= 0);
        EXPECT_EQ(flow->played.back(), c.sound);
        EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(),
                  c.title == MessageKeys::SaveDone ? 11 : 10);
        EXPECT_FALSE(panel->firstButton->gameObject()->activeSelf());
        EXPECT_EQ(panel->secondButton->label->text(), Text(MessageKeys::ResultOk));
        Click(panel->secondButton.get());
        EXPECT_EQ(State(), SaveFlowState::SelectSlot);
        flow->Close();
        // Ends the disk-full state, which would otherwise still hold when the write-error case
        // runs.
        eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
    }
}

TEST_F(PointerSaveFlowTest, AFailedOverwriteKeepsTheEarlierSave) {
    SaveTo(4);
    const std::string before = game::SaveManager::Instance().GetSlots()[3].timeStamp;
    const auto size = fs::file_size(SlotPath(4));
    // Set only after SaveTo, which has to succeed, and after the size and time stamp were taken
    // for comparison.
    eng::DiskUtilsNative::SetAvailableOverride(0);
    Open(false);
    ChooseSlot(4);
    Click(panel->firstButton.get());
    ASSERT_EQ(State(), SaveFlowState::Saving);
    EXPECT_EQ(panel->message->text(), Text(MessageKeys::SaveFailed));
    EXPECT_EQ(fs::file_size(SlotPath(4)), size);
    EXPECT_TRUE(game::SaveManager::Instance().GetSlots()[3].isValid);
    EXPECT_EQ(game::SaveManager::Instance().GetSlots()[3].timeStamp, before);
    eng::DiskUtilsNative::SetAvailableOverride(std::nullopt);
}

TEST_F(PointerSaveFlowTest, NoChosenSlotSavesNothingAndShowsNoSuccess) {
    Open(false);
    // Enters Saving without going through the list, so no slot has been chosen when the save runs.
    flow->RequestState(SaveFlowState::Saving);
    flow->Tick();
    EXPECT_EQ(panel->message->text(), Text(MessageKeys::SaveFailed));
    EXPECT_EQ(flow->played.back(), CommonSe::Cursor);
    EXPECT_EQ(game::UserDataManager::Instance().GetSaveCount(), 0);
    EXPECT_FALSE(game::SaveManager::Instance().HasAnySave());
}

TEST_F(PointerSaveFlowTest, TheBackButtonWaitsForTheListAndThenWorksFromAnyState) {
    Open(true);
    // Followed by a Tick as well, so an unchanged state means the click was ignored and not just
    // pending.
    parts->backButton->button->Click();
    flow->Tick();
    EXPECT_EQ(State(), SaveFlowState::AskSave) << "no back action before the list";
    AnswerAndTick(true);
    ChooseSlot(1);
    ASSERT_EQ(State(), SaveFlowState::Saving);
    Back();
    EXPECT_EQ(State(), SaveFlowState::ConfirmLeave) << "a save was tried";
    EXPECT_EQ(parts->titleLabel->text(), Text(MessageKeys::SaveTitle));
    EXPECT_EQ(parts->backButton->label->text(), Text(MessageKeys::Back));
}

}  // namespace
