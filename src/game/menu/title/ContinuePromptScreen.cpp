/*
 * Runs the continue prompt as a state machine driven by the owner's Tick. Most option callbacks
 * only set requestedState_, and Tick enters that state once the popup's input update has returned;
 * the two answers of the confirmation change the state at once and set the request to match.
 * InitRoutine has to build the states before Open can enter the first one, and Tick does nothing
 * until then. Open reads the newest save once, and the slot and menu popups both work from that
 * record.
 */
#include "game/menu/title/ContinuePromptScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/title/ContinueSlotPanel.h"
#include "game/menu/title/LatestSlotPopup.h"
#include "game/menu/title/VerticalChoicePopup.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

namespace {
std::string PromptText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

void Say(const std::string& line) {
    Log::Instance().Write(LogLevel::General, "Continue prompt: " + line);
}

// One guide entry can carry several keys: left and right share the "select" text, while "decide"
// has a single key.
std::vector<MessageRequest> SelectAndDecideGuide() {
    return {MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), 0,
                           {&InputAction::Left, &InputAction::Right}),
            MessageRequest(MessageKeys::At(MessageKeys::GuideDecide), 0, {&InputAction::Decide})};
}
}  // namespace

// The reference can outlast its popup. A destroyed popup is reported as null here, so callers need
// only a null test.
VerticalChoicePopup* ContinuePromptScreen::menuPopup() const {
    return eng::Alive(menuPopup_.get()) ? menuPopup_.get() : nullptr;
}

ChoicePopup* ContinuePromptScreen::confirmPopup() const {
    return eng::Alive(confirmPopup_.get()) ? confirmPopup_.get() : nullptr;
}

eng::Routine ContinuePromptScreen::InitRoutine() {
    if (slotPanel)
        slotPanel->Prepare();
    co_yield nullptr;
    if (keyGuide)
        keyGuide->Clear();
    co_yield nullptr;
    BuildStateMachine();
}

void ContinuePromptScreen::BuildStateMachine() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kStart, [this] { EnterStart(); });
    states_->AddState(
        kMenu, [this] { EnterMenu(); }, [this] { UpdateMenu(); });
    states_->AddState(
        kConfirm, [this] { EnterConfirm(); }, [this] { UpdateConfirm(); });
    states_->AddState(
        kSlot, [this] { EnterSlot(); }, [this] { UpdateSlot(); });
    // No entry and no update: the prompt idles here until it is opened again or another state is
    // requested.
    states_->AddState(kDone);
}

void ContinuePromptScreen::Open() {
    isOpen_ = true;
    UiExtensions::SetObjectActive(gameObject(), true);
    latestSlot_ = SaveManager::Instance().GetLatestSlot(false, false);
    Say(latestSlot_ ? "opens on the newest save, slot " + std::to_string(latestSlot_->slotId)
                    : std::string("opens without a save to continue from"));
    if (states_)
        states_->ChangeState(kStart);
}

void ContinuePromptScreen::Close() {
    isOpen_ = false;
    UiExtensions::SetObjectActive(gameObject(), false);
    if (VerticalChoicePopup* popup = menuPopup())
        popup->Close();
    // With the reference cleared, the next EnterMenu creates a new popup.
    menuPopup_ = nullptr;
}

void ContinuePromptScreen::Tick() {
    if (!states_)
        return;
    // The update goes first, so a choice made in this frame is entered in the same Tick. For
    // example, "no" in the slot popup sets the request to 2 while the current key is 3, and the
    // comparison below then enters the confirmation.
    states_->Update();
    if (states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

bool ContinuePromptScreen::Fading() {
    // Without a fader nothing counts as fading, so input is open.
    return UiFader::HasInstance() && !UiFader::Instance()->IsTransparent();
}

void ContinuePromptScreen::RunOwnerAction(const std::function<void()>& action, const char* name) {
    if (!action) {
        Log::Instance().WriteWarning(LogLevel::General,
                                     std::string("ContinuePromptScreen: no ") + name + " action is set");
        return;
    }
    // The action may replace the very member it was passed from, for instance by setting a new
    // callback; the copy keeps the running function alive until it returns.
    const std::function<void()> copy = action;
    copy();
}

void ContinuePromptScreen::ShowAreaGuide() {
    if (keyGuide)
        keyGuide->SetEntries(SelectAndDecideGuide());
}

void ContinuePromptScreen::EnterStart() {
    // Overwrites a request left from an earlier run, such as kDone, so the next Tick goes on to
    // the slot state.
    requestedState_ = kSlot;
}

// Entered on opening, on resuming from the menu and after a "no" to giving up. The popup is the
// same object each time, so everything shown in it is set again, and the popup and key guide
// hidden by EnterConfirm are brought back.
void ContinuePromptScreen::EnterSlot() {
    if (keyGuide)
        UiExtensions::SetObjectActive(keyGuide->gameObject(), true);
    ShowAreaGuide();
    LatestSlotPopup* popup = slotPanel ? slotPanel->Popup() : nullptr;
    if (popup == nullptr)
        return;
    UiExtensions::SetObjectActive(popup->gameObject(), true);
    popup->ResetCursor();
    // Without a save the popup gets slot 0 and a null record.
    popup->SetSlotCaption(latestSlot_ ? latestSlot_->slotId : 0);
    popup->SetSlotRecord(latestSlot_ ? &*latestSlot_ : nullptr);
    popup->SetCaptionVisible(true);
    popup->SetThirdLabelVisible(false);
    popup->SetFirstOptionEnabled(true);
    popup->SetSecondOptionEnabled(true);
    popup->SetRowVisible(true);
    popup->SetMessageText("");
    popup->SetCaptionText(PromptText(kSlotCaptionKey));
    popup->SetFirstOption(PromptText(MessageKeys::OverwriteYes), [this] { OnSlotContinue(); });
    popup->SetSecondOption(PromptText(MessageKeys::OverwriteNo), [this] { OnSlotGiveUp(); });
    // The pointer stays off until UpdateSlot finds the fade finished and turns it on.
    popup->SetFirstOptionPointer(false);
    popup->SetSecondOptionPointer(false);
    // Without a save there is nothing to continue from, which leaves "no" as the only enabled
    // option.
    if (!latestSlot_)
        popup->SetFirstOptionEnabled(false);
    // Comes last, when the cursor and the enabled flags have their final values.
    popup->RefreshHighlights();
}

void ContinuePromptScreen::UpdateSlot() {
    if (Fading())
        return;
    LatestSlotPopup* popup = slotPanel ? slotPanel->Popup() : nullptr;
    if (popup == nullptr)
        return;
    popup->UpdateInput();
    popup->SetFirstOptionPointer(true);
    popup->SetSecondOptionPointer(true);
}

void ContinuePromptScreen::OnSlotContinue() {
    Say("continue from slot " + std::to_string(latestSlot_ ? latestSlot_->slotId : 0));
    // A missing action is only logged; the prompt still goes on to the done state.
    RunOwnerAction(onContinue_, "continue");
    requestedState_ = kDone;
}

void ContinuePromptScreen::OnSlotGiveUp() {
    requestedState_ = kConfirm;
}

void ContinuePromptScreen::EnterConfirm() {
    Say("asks whether to give up");
    // Hidden, not destroyed, because a "no" returns to this same popup.
    if (LatestSlotPopup* popup = slotPanel ? slotPanel->Popup() : nullptr)
        UiExtensions::SetObjectActive(popup->gameObject(), false);
    ChoicePopup* popup =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ChoicePopup>() : nullptr;
    confirmPopup_ = popup;
    if (popup == nullptr)
        return;  // the factory named the part it lacks
    popup->SetMessage("");
    popup->SetCaption(PromptText(MessageKeys::ReturnToTitleQuestion) + kSeparator +
                      PromptText(MessageKeys::LeaveNoteSecond));
    popup->SetFirstOption(PromptText(MessageKeys::OverwriteYes), [this] { OnGiveUpConfirmed(); });
    popup->SetSecondOption(PromptText(MessageKeys::OverwriteNo), [this] { OnGiveUpCancelled(); });
    // Options count from zero, so 1 is the "no" set just above.
    popup->SetCursor(1);
    popup->Open();
    UiExtensions::SetObjectActive(popup->panelContent(), false);
    // The confirmation carries its own key guide, set below, so the shared bar is put away until
    // EnterSlot shows it again.
    if (keyGuide)
        UiExtensions::SetObjectActive(keyGuide->gameObject(), false);
    popup->SetKeyGuide(LatestSlotPopup::BuildKeyGuide());
}

void ContinuePromptScreen::UpdateConfirm() {
    if (ChoicePopup* popup = confirmPopup())
        popup->Update(true);
}

void ContinuePromptScreen::OnGiveUpConfirmed() {
    Say("gives up");
    if (ChoicePopup* popup = confirmPopup())
        popup->HideAndDestroy();
    confirmPopup_ = nullptr;
    RunOwnerAction(onGiveUp_, "give-up");
    states_->ChangeState(kDone);
    // This callback comes from the popup's update inside Tick, which compares the request with the
    // current key afterwards. Were the request still kConfirm (2) against kDone (4), Tick would
    // open the confirmation again.
    requestedState_ = kDone;
}

void ContinuePromptScreen::OnGiveUpCancelled() {
    Say("does not give up");
    // The slot popup is shown again before the confirmation goes away. The request is set to match
    // for the same reason as in OnGiveUpConfirmed.
    states_->ChangeState(kSlot);
    requestedState_ = kSlot;
    if (ChoicePopup* popup = confirmPopup())
        popup->HideAndDestroy();
    confirmPopup_ = nullptr;
}

void ContinuePromptScreen::EnterMenu() {
    ShowAreaGuide();
    // A popup still up from an earlier entry is kept with its options. This can happen because
    // OnMenuGiveUp does not close it.
    if (menuPopup() != nullptr)
        return;
    VerticalChoicePopup* popup =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<VerticalChoicePopup>() : nullptr;
    menuPopup_ = popup;
    if (popup == nullptr)
        return;  // the factory named the part it lacks
    popup->SetFirstOption(kResumeLabel, [this] { OnMenuResume(); });
    popup->SetSecondOption(PromptText(kMenuGiveUpKey), [this] { OnMenuGiveUp(); });
    popup->SetFirstOptionPointer(false);
    popup->SetSecondOptionPointer(false);
    if (!popup->options.empty() && popup->options.front())
        popup->SetCursor(0);
    popup->Open();
    // As in the slot popup, resuming is disabled without a save; the highlights are refreshed
    // after that so they show it.
    if (!latestSlot_)
        popup->SetFirstOptionEnabled(false);
    popup->RefreshHighlights();
}

void ContinuePromptScreen::UpdateMenu() {
    if (Fading())
        return;
    VerticalChoicePopup* popup = menuPopup();
    if (popup == nullptr)
        return;
    popup->UpdateInput();
    // The popup may have closed itself by the option just chosen.
    if (VerticalChoicePopup* still = menuPopup()) {
        still->SetFirstOptionPointer(true);
        still->SetSecondOptionPointer(true);
    }
}

void ContinuePromptScreen::OnMenuResume() {
    // Only a request: Tick enters the slot state after this popup's input update has returned.
    requestedState_ = kSlot;
    if (VerticalChoicePopup* popup = menuPopup())
        popup->Close();
}

void ContinuePromptScreen::OnMenuGiveUp() {
    requestedState_ = kConfirm;
}

}  // namespace game
