/*
 * Runs the save dialog as a chain of states on top of the base's state machine. Entering a state
 * sets the guide bar and then puts up a choice popup, the slot list or the confirmation panel,
 * whose callbacks request the next state or finish the dialog. From the list, an unoccupied slot
 * goes straight to saving and an occupied one passes the overwrite question first; the save result
 * and a refusal both lead back to the list. The prefab is reached through parts, which may be
 * missing, so it is checked before use.
 */
#include "game/menu/owned/KeySaveFlow.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/menu/owned/KeySaveFlowParts.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/system/input/InputAction.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

namespace {
// The pointers outlive this function inside the returned request, so FromSlot has to hand out
// references to lasting objects, not temporaries.
MessageRequest KeySaveFlowGuide(std::int32_t text, std::vector<std::int32_t> actions) {
    std::vector<const InputAction*> keys;
    for (std::int32_t slot : actions)
        keys.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(text), 0, std::move(keys));
}
}  // namespace

void KeySaveFlow::Initialize() {
    SetupStates();
    if (parts)
        parts->ResetAndShow();
}

void KeySaveFlow::Close() {
    // A popup state may have left the bar under the overlay layer, so it is brought home before
    // the dialog goes idle.
    SetKeyGuideOnTop(false);
    CloseToIdle();
}

void KeySaveFlow::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void KeySaveFlow::SetKeyGuideOnTop(bool onTop) {
    if (!parts || !parts->keyGuide)
        return;
    // If the wanted parent is missing, the bar stays where it is.
    eng::GameObject* parent = onTop ? FactoryOverlayLayer() : parts->keyGuideHome.get();
    if (parent != nullptr)
        parts->keyGuide->transform()->SetParent(parent->transform(), false);
}

void KeySaveFlow::ShowPopupKeyGuide() {
    if (!parts || !parts->keyGuide)
        return;
    parts->keyGuide->SetEntries({KeySaveFlowGuide(MessageKeys::GuideSelect, {7, 8}),
                                 KeySaveFlowGuide(MessageKeys::GuideDecide, {1}),
                                 KeySaveFlowGuide(MessageKeys::Back, {2})});
    SetKeyGuideOnTop(true);
}

// Counterpart of ShowPopupKeyGuide for the slot list: it adds the page-switching entry and undoes
// the lift made by an earlier popup or panel state.
void KeySaveFlow::ShowListKeyGuide() {
    if (!parts || !parts->keyGuide)
        return;
    parts->keyGuide->SetEntries({KeySaveFlowGuide(MessageKeys::GuideSwitchPage, {13, 14}),
                                 KeySaveFlowGuide(MessageKeys::GuideSelect, {5, 6}),
                                 KeySaveFlowGuide(MessageKeys::GuideDecide, {1}),
                                 KeySaveFlowGuide(MessageKeys::Back, {2})});
    SetKeyGuideOnTop(false);
}

void KeySaveFlow::SetFramesActive(bool active) {
    if (!parts)
        return;
    UiExtensions::SetObjectActive(parts->frameA.get(), active);
    UiExtensions::SetObjectActive(parts->frameB.get(), active);
}

void KeySaveFlow::ClosePopup() {
    if (popup_)
        popup_->HideAndDestroy();
    // Dropping the reference makes AskInPopup create a new popup for the next question instead of
    // reusing the one just told to destroy itself.
    popup_ = nullptr;
}

// Wraps an answer so that the popup is closed before its effect runs. The order matters because
// the effect may request a state that asks another question, and that state must find popup_
// empty. The returned action owns the effect, which is moved into it.
EventPanelView::Action KeySaveFlow::Choice(Action effect) {
    return [this, effect = std::move(effect)] {
        ClosePopup();
        effect();
    };
}

void KeySaveFlow::TickPopup() {
    // An answer given during this call closes the popup through Choice, so popup_ may be null
    // afterwards.
    if (popup_ && popup_->shown())
        popup_->Update(true);
}

void KeySaveFlow::RefreshPanel() {
    if (parts && parts->confirmPanel)
        parts->confirmPanel->Refresh();
}

// Shared by the four yes/no states. A popup still held is reused, otherwise the factory makes one;
// if there is none, the function stops after changing the guide and the frames.
void KeySaveFlow::AskInPopup(bool framesShown, const std::string& caption, bool cursorOnNo, Action yes,
                             Action no) {
    ShowPopupKeyGuide();
    SetFramesActive(framesShown);
    if (!popup_ && PrefabFactory::HasInstance())
        popup_ = PrefabFactory::Instance()->Create<ChoicePopup>();
    if (!popup_)
        return;
    popup_->SetMessage("");
    UiExtensions::SetTextSafe(popup_->caption.get(), caption);
    popup_->SetFirstOption(FixedText::Get(MessageKeys::Yes), Choice(std::move(yes)));
    popup_->SetSecondOption(FixedText::Get(MessageKeys::No), Choice(std::move(no)));
    // Index 0 is Yes and 1 is No, matching the two option calls above. Both quit questions start
    // on No, the save and leave questions on Yes.
    popup_->SetCursor(cursorOnNo ? 1 : 0);
    popup_->Open();
}

void KeySaveFlow::IdleEnter() {
    SetFramesActive(false);
}

// No leads to ConfirmQuitAsk, whose own No comes back here, so declining both questions alternates
// between the two states.
void KeySaveFlow::AskSaveEnter() {
    AskInPopup(
        false,
        FixedText::Get(MessageKeys::AskSaveFirst) + kSeparator + FixedText::Get(MessageKeys::AskSaveSecond),
        false, [this] { RequestState(SaveFlowState::SelectSlot); },
        [this] { RequestState(SaveFlowState::ConfirmQuitAsk); });
}

void KeySaveFlow::ConfirmQuitAskEnter() {
    AskInPopup(
        false, FixedText::Get(MessageKeys::ConfirmQuit), true, [this] { Finish(); },
        [this] { RequestState(SaveFlowState::AskSave); });
}

// The frames stay visible here and in ConfirmQuitUnsavedEnter, because both questions are raised
// from the slot list and No returns to it.
void KeySaveFlow::ConfirmLeaveEnter() {
    AskInPopup(
        true, FixedText::Get(MessageKeys::ConfirmLeave), false, [this] { Finish(); },
        [this] { RequestState(SaveFlowState::SelectSlot); });
}

void KeySaveFlow::ConfirmQuitUnsavedEnter() {
    AskInPopup(
        true, FixedText::Get(MessageKeys::ConfirmQuit), true, [this] { Finish(); },
        [this] { RequestState(SaveFlowState::SelectSlot); });
}

void KeySaveFlow::SelectSlotEnter() {
    SetFramesActive(true);
    ShowListKeyGuide();
    if (owned::SaveSlotList* list = parts ? parts->slotList.get() : nullptr) {
        list->Refresh();
        list->Open(true, fresh());
        list->SetCursorActive(true);
        // The captured raw pointer is the very list that stores this callback, so it is valid
        // whenever the list makes the call.
        list->onDecide = [this, list] {
            PlaySe(CommonSe::Confirm);
            list->ShowCursor(true);
            const std::optional<SaveSlotRecord>& chosen = list->selectedRecord();
            // Only an occupied record needs the overwrite question; no record, or an unoccupied
            // one, goes straight to saving. Fresh is cleared just on the ways into Saving, here
            // and in the overwrite panel's first option.
            if (chosen && game::SaveSlotList::IsOccupied(*chosen)) {
                RequestState(SaveFlowState::ConfirmOverwrite);
            } else {
                SetFresh(false);
                RequestState(SaveFlowState::Saving);
            }
        };
        list->onCancel = [this] {
            // The quit question is used only in prompt mode with saved() still false. Outside
            // prompt mode, or once saved() is true, cancelling asks the leave question instead.
            RequestState(saved() || !promptMode() ? SaveFlowState::ConfirmLeave
                                                  : SaveFlowState::ConfirmQuitUnsaved);
        };
        list->ShowCursor(false);
    }
    // Lowers the blocker raised by the overwrite and saving states, and does so even without a
    // list.
    SetBlockerActive(false);
}

void KeySaveFlow::SelectSlotUpdate() {
    if (parts && parts->slotList)
        parts->slotList->UpdateInput();
}

void KeySaveFlow::PlacePanel() {
    PlaceOnPanelLayer(parts ? parts->confirmPanel.get() : nullptr, true);
}

// Both panel states call this last, once texts and callbacks are in place. The panel is hidden
// again by the options that lead back to the list, the blocker by SelectSlotEnter.
void KeySaveFlow::SetPanelAndBlockerActive(bool active) {
    if (parts)
        UiExtensions::SetComponentActive(parts->confirmPanel.get(), active);
    SetBlockerActive(active);
}

void KeySaveFlow::ConfirmOverwriteEnter() {
    ShowPopupKeyGuide();
    PlacePanel();
    SaveSlotPopup* panel = parts ? parts->confirmPanel.get() : nullptr;
    const owned::SaveSlotList* list = parts ? parts->slotList.get() : nullptr;
    if (panel != nullptr) {
        // Held by value so that a missing list can give an empty optional; the panel and the log
        // then use slot 0.
        const std::optional<SaveSlotRecord> chosen = list != nullptr ? list->selectedRecord() : std::nullopt;
        panel->SetSlotKind(chosen ? chosen->slotId : 0);
        if (chosen)
            panel->SetRecord(*chosen);
        Log::Instance().Write(LogLevel::General, "Save dialog: slot " +
                                                     std::to_string(chosen ? chosen->slotId : 0) +
                                                     " is used; asks before writing over it");
        // The second option is the refusal, so pressing decide straight away keeps the existing
        // save. The visibility calls that follow are all needed because SavingEnter leaves this
        // same panel with its first option and row hidden.
        panel->SelectSecond();
        panel->SetQuestionVisible(true);
        panel->SetNoteVisible(false);
        panel->SetFirstOptionVisible(true);
        panel->SetRowVisible(true);
        panel->SetMessageText("");
        panel->SetQuestionText(FixedText::Get(MessageKeys::OverwriteQuestion));
        // The panel stays up on this path, because SavingEnter refills it with the result.
        panel->SetFirstOption(FixedText::Get(MessageKeys::OverwriteYes), [this] {
            SetFresh(false);
            RequestState(SaveFlowState::Saving);
        });
        // Back to the list with fresh kept: the list puts its cursor back to its start.
        panel->SetSecondOption(FixedText::Get(MessageKeys::OverwriteNo), [this] {
            if (parts)
                UiExtensions::SetComponentActive(parts->confirmPanel.get(), false);
            RequestState(SaveFlowState::SelectSlot);
        });
    }
    SetPanelAndBlockerActive(true);
}

void KeySaveFlow::SavingEnter() {
    ShowPopupKeyGuide();
    PlacePanel();
    SetSaved(true);
    owned::SaveSlotList* list = parts ? parts->slotList.get() : nullptr;
    // A missing list counts as result 0 and takes the plain failure path.
    const int result = list != nullptr ? list->SaveSelected(promptMode()) : 0;
    SaveSlotTexts::LogSaveResult(
        list != nullptr && list->selectedRecord() ? list->selectedRecord()->slotId : 0, result);
    // Failure is the default. Result 1 replaces both text and sound, 500 adds the disk-full line
    // and keeps the failure sound, and other values leave the defaults.
    std::string text = FixedText::Get(MessageKeys::SaveFailed);
    // The shared sound table's ids: 905 (its "Error" entry) is the saved chime, 4 (its "Cursor" entry) the
    // buzzer of a failed save.
    std::int32_t sound = CommonSe::Cursor;
    if (result == 1) {
        text = FixedText::Get(MessageKeys::SaveDone);
        sound = CommonSe::Error;
        if (list != nullptr)
            list->Refresh();
    } else if (result == 500) {
        text += kSeparator + FixedText::Get(MessageKeys::DiskFull);
    }
    PlaySe(sound);
    if (SaveSlotPopup* panel = parts ? parts->confirmPanel.get() : nullptr) {
        panel->SetQuestionVisible(true);
        panel->SetNoteVisible(false);
        // With the first option hidden, the second acts as the single OK button, returning to the
        // list after success and failure alike.
        panel->SetFirstOptionVisible(false);
        panel->SetRowVisible(false);
        panel->SetMessageText(text);
        panel->SetQuestionText("");
        panel->SetNoteText("");
        panel->SetSecondOption(FixedText::Get(MessageKeys::ResultOk), [this] {
            if (parts)
                UiExtensions::SetComponentActive(parts->confirmPanel.get(), false);
            RequestState(SaveFlowState::SelectSlot);
        });
    }
    SetPanelAndBlockerActive(true);
}

}  // namespace game
