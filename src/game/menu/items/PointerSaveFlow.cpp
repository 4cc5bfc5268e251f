/*
 * Drives the save dialog as a set of states, where entering a state sets up the view and the
 * buttons request the next state. Questions share one popup, made on demand and dropped on a
 * choice; slot picking uses the list, and overwriting and results share the confirmation panel.
 * The fresh, saved and prompt-mode values, read through the base class, decide how the list is
 * marked and which question the back button leads to. Sounds go through PlaySe, and missing parts
 * are skipped.
 */
#include "game/menu/items/PointerSaveFlow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/items/PointerSaveFlowParts.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game {

void PointerSaveFlow::Initialize() {
    SetupStates();
    if (!parts)
        return;
    parts->ResetAndShow();
    if (parts->backButton && parts->backButton->button)
        parts->backButton->button->onClick.AddListener([this] {
            // The listener looks up backAction_ at click time, so it can be bound before the slot
            // list has set an action; until then a click does nothing.
            if (backAction_) {
                // Runs from a copy because entering the slot list assigns backAction_ anew, which
                // would destroy the function while it runs.
                const Action action = backAction_;
                action();
            }
        });
}

void PointerSaveFlow::Close() {
    CloseToIdle();
}

void PointerSaveFlow::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void PointerSaveFlow::SetFramesActive(bool active) {
    if (!parts)
        return;
    UiExtensions::SetObjectActive(parts->frameA.get(), active);
    UiExtensions::SetObjectActive(parts->frameB.get(), active);
}

void PointerSaveFlow::ClosePopup() {
    if (popup_)
        popup_->HideAndDestroy();
    popup_ = nullptr;
}

// The popup is closed and forgotten before the effect runs, so a question state the effect leads
// to builds its own popup rather than filling one that is being destroyed.
EventPanelView::Action PointerSaveFlow::Choice(std::int32_t sound, Action effect) {
    return [this, sound, effect = std::move(effect)] {
        PlaySe(sound);
        ClosePopup();
        effect();
    };
}

void PointerSaveFlow::AskInPopup(bool framesShown, const std::string& caption, Action yes, Action no) {
    SetFramesActive(framesShown);
    // A popup still held from an earlier question is reused; its texts and both buttons are all
    // set again below. Without a prefab factory no question appears and no state is requested.
    if (!popup_ && PrefabFactory::HasInstance())
        popup_ = PrefabFactory::Instance()->Create<ButtonPopup>();
    if (!popup_)
        return;
    popup_->SetMessage("");
    popup_->SetCaption(caption);
    popup_->SetSecondButton(FixedText::Get(MessageKeys::Yes), Choice(CommonSe::Confirm, std::move(yes)));
    popup_->SetFirstButton(FixedText::Get(MessageKeys::No), Choice(CommonSe::Cancel, std::move(no)));
    popup_->ShowAndLock();
}

void PointerSaveFlow::IdleEnter() {
    SetFramesActive(false);
}

// Yes leads to the slot list. No leads to the quit question, whose own no comes back here, so the
// two can alternate until one yes is picked.
void PointerSaveFlow::AskSaveEnter() {
    AskInPopup(
        false,
        FixedText::Get(MessageKeys::AskSaveFirst) + kSeparator + FixedText::Get(MessageKeys::AskSaveSecond),
        [this] { RequestState(SaveFlowState::SelectSlot); },
        [this] { RequestState(SaveFlowState::ConfirmQuitAsk); });
}

void PointerSaveFlow::ConfirmQuitAskEnter() {
    AskInPopup(
        false, FixedText::Get(MessageKeys::ConfirmQuit), [this] { Finish(); },
        [this] { RequestState(SaveFlowState::AskSave); });
}

// The frames stay up because this question is asked over the slot list, and no returns to it.
void PointerSaveFlow::ConfirmLeaveEnter() {
    AskInPopup(
        true, FixedText::Get(MessageKeys::ConfirmLeave), [this] { Finish(); },
        [this] { RequestState(SaveFlowState::SelectSlot); });
}

void PointerSaveFlow::ConfirmQuitUnsavedEnter() {
    AskInPopup(
        true, FixedText::Get(MessageKeys::ConfirmQuit), [this] { Finish(); },
        [this] { RequestState(SaveFlowState::SelectSlot); });
}

void PointerSaveFlow::SelectSlotEnter() {
    SetFramesActive(true);
    SaveSlotList* list = parts ? parts->slotList.get() : nullptr;
    // Chosen at click time from the values then current. In prompt mode with nothing saved, back
    // leads to ConfirmQuitUnsaved; once saved, or outside prompt mode, it leads to ConfirmLeave.
    backAction_ = [this] {
        PlaySe(CommonSe::Cancel);
        RequestState(saved() || !promptMode() ? SaveFlowState::ConfirmLeave
                                              : SaveFlowState::ConfirmQuitUnsaved);
    };
    if (list != nullptr) {
        UiExtensions::SetComponentActive(list, true);
        list->SetCursorVisible(true);
        // Assigned again on each entry, which replaces the earlier handler instead of adding a
        // second one.
        list->onDecided = [this](const SaveSlotRecord& record) {
            PlaySe(CommonSe::Confirm);
            // Once a slot has been decided, coming back to the list takes the highlight branch
            // below instead of marking the list as decided.
            SetFresh(false);
            // Asks whenever the slot holds a save, whatever its stored texts.
            RequestState(SaveSlotList::IsOccupied(record) ? SaveFlowState::ConfirmOverwrite
                                                          : SaveFlowState::Saving);
        };
        // Rows are refreshed before one is marked or highlighted, so the mark goes onto current
        // rows.
        list->RefreshRows();
        if (fresh())
            list->MarkDecided(true);
        else if (list->selectedRecord().slotId != 0)
            list->Highlight(list->selectedRecord());
    }
    SetBlockerActive(false);
}

void PointerSaveFlow::SelectSlotUpdate() {
    if (parts && parts->slotList)
        parts->slotList->UpdateScrollMarkers();
}

void PointerSaveFlow::PlacePanel(bool keepHeight) {
    PlaceOnPanelLayer(parts ? parts->confirmPanel.get() : nullptr, keepHeight);
}

void PointerSaveFlow::SetPanelAndBlockerActive(bool active) {
    if (parts)
        UiExtensions::SetComponentActive(parts->confirmPanel.get(), active);
    SetBlockerActive(active);
}

// Shows the chosen slot's record with a yes and no question. The saving state uses the same panel
// with other parts visible, so both states set every visibility flag they rely on rather than
// trusting what the other left.
void PointerSaveFlow::ConfirmOverwriteEnter() {
    PlacePanel(false);
    SetBlockerActive(true);
    SaveSlotDialog* panel = parts ? parts->confirmPanel.get() : nullptr;
    const SaveSlotList* list = parts ? parts->slotList.get() : nullptr;
    if (panel != nullptr) {
        UiExtensions::SetComponentActive(panel, true);
        Log::Instance().Write(LogLevel::General,
                              "Save dialog: slot " +
                                  std::to_string(list != nullptr ? list->selectedRecord().slotId : 0) +
                                  " is used; asks before writing over it");
        // With no slot selected the record and slot caption are left alone; the log line above
        // then reports slot 0.
        if (list != nullptr && list->selectedRecord().slotId != 0) {
            panel->ShowRecord(list->selectedRecord());
            panel->SetSlotCaption(list->selectedRecord().slotId);
        }
        panel->SetRowVisible(true);
        panel->SetQuestionVisible(true);
        panel->SetFirstButtonVisible(true);
        panel->SetCaptionVisible(false);
        panel->SetSecondMessageVisible(false);
        panel->SetMessage("");
        UiExtensions::SetTextSafe(panel->question.get(), FixedText::Get(MessageKeys::OverwriteQuestion));
        panel->SetFirstButton(FixedText::Get(MessageKeys::OverwriteYes), [this] {
            PlaySe(CommonSe::Confirm);
            SetFresh(false);
            // The panel and blocker go down before the request; the saving state puts both up
            // again for its result.
            SetPanelAndBlockerActive(false);
            RequestState(SaveFlowState::Saving);
        });
        panel->SetSecondButton(FixedText::Get(MessageKeys::OverwriteNo), [this] {
            PlaySe(CommonSe::Cancel);
            const SaveSlotList* slots = parts ? parts->slotList.get() : nullptr;
            Log::Instance().Write(LogLevel::General,
                                  "Save dialog: slot " +
                                      std::to_string(slots != nullptr ? slots->selectedRecord().slotId : 0) +
                                      " kept as it was; back to the slot list");
            // Keeps the return to the list on the highlight branch, so the slot that was kept is
            // highlighted again.
            SetFresh(false);
            SetPanelAndBlockerActive(false);
            RequestState(SaveFlowState::SelectSlot);
        });
    }
    SetPanelAndBlockerActive(true);
}

// Saves on entry, then shows the outcome in the confirmation panel, whose one visible button
// returns to the slot list.
void PointerSaveFlow::SavingEnter() {
    PlacePanel(true);
    SetSaved(true);
    SaveSlotList* list = parts ? parts->slotList.get() : nullptr;
    // A missing list counts as result 0, which is shown as a failed save.
    const int result = list != nullptr ? list->SaveSelected(promptMode()) : 0;
    SaveSlotTexts::LogSaveResult(list != nullptr ? list->selectedRecord().slotId : 0, result);
    // Failure is the default text. Result 1 replaces it with the done text, 500 keeps it and adds
    // the disk-full line, and any other value, such as 0, shows the failure text alone.
    std::string title = FixedText::Get(MessageKeys::SaveFailed);
    std::string extra;
    std::int32_t sound = CommonSe::Cursor;
    if (result == 1) {
        title = FixedText::Get(MessageKeys::SaveDone);
        sound = CommonSe::Error;
    } else if (result == 500) {
        extra = FixedText::Get(MessageKeys::DiskFull);
    }
    PlaySe(sound);
    // Refreshed after the save attempt, so the rows behind the panel are current when the player
    // returns to them.
    if (list != nullptr)
        list->RefreshRows();
    if (SaveSlotDialog* panel = parts ? parts->confirmPanel.get() : nullptr) {
        panel->SetCaptionVisible(true);
        panel->SetQuestionVisible(false);
        panel->SetFirstButtonVisible(false);
        panel->SetRowVisible(false);
        // The second line appears only when there is extra text, which is the case for result 500
        // alone.
        panel->SetSecondMessageVisible(!extra.empty());
        panel->SetMessage(title);
        panel->SetSecondMessage(extra);
        panel->SetCaption("");
        panel->SetQuestion("");
        panel->SetSecondButton(FixedText::Get(MessageKeys::ResultOk), [this] {
            PlaySe(CommonSe::Cancel);
            // Only the panel is hidden here; the blocker is lifted when the slot list is entered.
            if (parts)
                UiExtensions::SetComponentActive(parts->confirmPanel.get(), false);
            RequestState(SaveFlowState::SelectSlot);
        });
    }
    SetPanelAndBlockerActive(true);
}

}  // namespace game
