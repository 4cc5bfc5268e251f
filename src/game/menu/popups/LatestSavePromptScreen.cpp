/*
 * Drives the prompt through a small state machine in which handlers never switch state themselves.
 * They write requestedState_, and Tick compares it with the current key each frame and makes the
 * change. Opening enters kInit, which asks for the slot panel; from there proceed leads to
 * kFinished and back to kConfirm, whose question ends in kFinished or returns to the panel. The
 * panel and choice states keep their buttons off on entry, and their updates turn them on once the
 * fade is over. What proceeding means is left to the owner's two actions.
 */
#include "game/menu/popups/LatestSavePromptScreen.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/popups/SaveSlotPromptPanel.h"
#include "game/menu/popups/SaveSlotPromptView.h"
#include "game/menu/popups/TwoOptionPopup.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game {

namespace {
// Lets callers make one null check for both cases, no view and a view without a panel.
SaveSlotPromptPanel* PanelOf(const SaveSlotPromptView* view) {
    return view != nullptr ? view->GetPanel() : nullptr;
}

template <class T>
T* CreatePart() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<T>() : nullptr;
}
}  // namespace

void LatestSavePromptScreen::Start() {
    StartCoroutine(StartRoutine());
}

eng::Routine LatestSavePromptScreen::StartRoutine() {
    if (view && view->GetPanel())
        view->Prepare();
    // The prepared panel gets one frame before the states exist; until then Tick returns early
    // unless Open has already built them.
    co_yield nullptr;
    BuildStates();
}

void LatestSavePromptScreen::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kInit, [this] { EnterInit(); });
    states_->AddState(
        kChoice, [this] { EnterChoice(); }, [this] { UpdateChoice(); });
    // The empty update means this state only waits: the question popup's two callbacks request the
    // next state.
    states_->AddState(
        kConfirm, [this] { EnterConfirm(); }, [] {});
    states_->AddState(
        kSlotPanel, [this] { EnterSlotPanel(); }, [this] { UpdateSlotPanel(); });
    states_->AddState(kFinished);
}

void LatestSavePromptScreen::Open() {
    isOpen_ = true;
    UiExtensions::SetObjectActive(gameObject(), true);
    // Taken once per opening and held as the screen's own value, so a save made while the prompt
    // is up is not picked up until the next Open.
    latestSlot_ = SaveManager::Instance().GetLatestSlot(false, false);
    // Opened before the start-up routine has run: the states are built now rather than left missing.
    if (!states_)
        BuildStates();
    states_->ChangeState(kInit);
}

void LatestSavePromptScreen::Close() {
    isOpen_ = false;
    UiExtensions::SetObjectActive(gameObject(), false);
    if (TwoOptionPopup* popup = choicePopup_.get())
        popup->HideAndDestroy();
    choicePopup_ = nullptr;
}

void LatestSavePromptScreen::Tick() {
    if (!states_)
        return;
    // The update comes before the comparison, so leaving a state costs one last update. With
    // kSlotPanel (3) current and back pressed, requestedState_ is 2; the next Tick runs
    // UpdateSlotPanel again, sees 3 differ from 2 and enters kConfirm. At most one change is made
    // per Tick, so a state requested while entering another waits for the following Tick.
    states_->Update();
    if (states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void LatestSavePromptScreen::SetPanelActive(bool active) {
    UiExtensions::SetComponentActive(PanelOf(view.get()), active);
}

// Sets every text, button and visibility flag on each call, so nothing from an earlier showing
// remains. Without a panel it returns at once and the two actions are dropped.
void LatestSavePromptScreen::ShowSlotPanel(const SaveSlotRecord* record, const std::string& firstText,
                                           const std::string& secondText, const std::string& thirdText,
                                           const std::string& firstLabel, const std::string& secondLabel,
                                           Action firstAction, Action secondAction) {
    SaveSlotPromptPanel* panel = PanelOf(view.get());
    if (panel == nullptr)
        return;
    UiExtensions::SetComponentActive(panel, true);
    // Slot number 0 stands for no save; the null record is passed on to the panel as well.
    panel->SetSlotNumber(record != nullptr ? record->slotId : 0);
    panel->ShowSlot(record);
    panel->SetSecondTextActive(true);
    panel->SetThirdTextActive(false);
    panel->SetFirstButtonActive(true);
    panel->SetSecondButtonActive(true);
    panel->SetSlotViewActive(true);
    panel->SetFirstText(firstText);
    panel->SetSecondText(secondText);
    panel->SetThirdText(thirdText);
    panel->SetFirstButton(firstLabel, std::move(firstAction));
    panel->SetSecondButton(secondLabel, std::move(secondAction));
}

void LatestSavePromptScreen::EnterInit() {
    // Overwrites whatever an earlier visit left, such as kFinished (4), so each opening heads for
    // the slot panel. An owner wanting the choice popup has to request kChoice after Open and
    // before the next Tick.
    requestedState_ = kSlotPanel;
}

void LatestSavePromptScreen::EnterChoice() {
    // A popup still up is kept; a closed one is on its way out (destroyed at the end of the frame) and
    // counts as none.
    if (choicePopup_ && choicePopup_->shown())
        return;
    TwoOptionPopup* popup = CreatePart<TwoOptionPopup>();
    // Stored before the null check, so a failed creation also replaces the reference to the
    // previous popup.
    choicePopup_ = popup;
    if (popup == nullptr)
        return;  // the factory named the part it lacks
    popup->SetFirstOption(
        kLatestChoiceLabel, [this] { OnChoiceLatest(); }, false);
    popup->SetSecondOption(SlotPopupParts::Message(kOtherChoiceKey), [this] { OnChoiceOther(); });
    // Both options start off, and UpdateChoice turns them on after the fade.
    popup->SetFirstOptionInteractable(false);
    popup->SetSecondOptionInteractable(false);
    popup->Open();
    // Changes the look only. UpdateChoice still makes this option interactable without a save, and
    // OnChoiceLatest answers the press with the refusal sound.
    if (!latestSlot_)
        popup->SetFirstOptionLook(false);
}

void LatestSavePromptScreen::UpdateChoice() {
    TwoOptionPopup* popup = choicePopup_.get();
    if (popup == nullptr || !FadedIn())
        return;
    popup->SetFirstOptionInteractable(true);
    popup->SetSecondOptionInteractable(true);
}

void LatestSavePromptScreen::EnterConfirm() {
    // The panel makes way for the question; answering no requests kSlotPanel, whose entry shows it
    // again.
    SetPanelActive(false);
    ButtonPopup* popup = CreatePart<ButtonPopup>();
    questionPopup_ = popup;
    if (popup == nullptr)
        return;
    popup->SetMessage("");
    popup->SetCaption(SlotPopupParts::Message(kQuestionFirstKey) + kSeparator +
                      SlotPopupParts::Message(kQuestionSecondKey));
    // The second button is the yes and the first button the no, so the callbacks must be swapped
    // together with the captions.
    popup->SetSecondButton(SlotPopupParts::Message(kProceedKey), [this] { OnConfirmYes(); });
    popup->SetFirstButton(SlotPopupParts::Message(kBackKey), [this] { OnConfirmNo(); });
    popup->ShowAndLock();
    UiExtensions::SetObjectActive(popup->panelContent(), false);
}

void LatestSavePromptScreen::EnterSlotPanel() {
    // The pointer leads into latestSlot_, which Open alone reassigns.
    ShowSlotPanel(
        latestSlot_ ? &*latestSlot_ : nullptr, "", SlotPopupParts::Message(kPromptKey), "",
        SlotPopupParts::Message(kProceedKey), SlotPopupParts::Message(kBackKey), [this] { OnPanelProceed(); },
        [this] { OnPanelBack(); });
    if (SaveSlotPromptPanel* panel = PanelOf(view.get())) {
        // ShowSlotPanel has just installed the actions, so the buttons are held off here until
        // UpdateSlotPanel sees the fade finished.
        panel->SetButtonsEnabled(false);
        panel->SetSecondButtonInteractable(false);
    }
}

void LatestSavePromptScreen::UpdateSlotPanel() {
    SaveSlotPromptPanel* panel = PanelOf(view.get());
    if (panel == nullptr || !FadedIn())
        return;
    panel->SetButtonsEnabled(true);
    panel->SetSecondButtonInteractable(true);
}

void LatestSavePromptScreen::OnPanelProceed() {
    // The owner's action runs before the state is set, so a state it requests through
    // SetRequestedState is replaced by kFinished.
    SlotPopupParts::RunCopy(proceedAction);
    requestedState_ = kFinished;
    PlaySe(kConfirmSound);
}

void LatestSavePromptScreen::OnPanelBack() {
    requestedState_ = kConfirm;
    PlaySe(kBackSound);
}

void LatestSavePromptScreen::CloseQuestion() {
    if (ButtonPopup* popup = questionPopup_.get())
        popup->HideAndDestroy();
    // Dropped at once, so questionPopup() returns null even if the destruction completes later.
    questionPopup_ = nullptr;
}

void LatestSavePromptScreen::OnConfirmYes() {
    // The question is closed first, so the owner's action runs with no question popup left on the
    // screen.
    CloseQuestion();
    SlotPopupParts::RunCopy(confirmAction);
    requestedState_ = kFinished;
    PlaySe(kConfirmSound);
}

void LatestSavePromptScreen::OnConfirmNo() {
    CloseQuestion();
    requestedState_ = kSlotPanel;
    PlaySe(kBackSound);
}

void LatestSavePromptScreen::OnChoiceLatest() {
    // A refused press leaves requestedState_ untouched, so the choice popup stays up for another
    // answer.
    if (!latestSlot_) {
        PlaySe(kRefusalSound);
        return;
    }
    requestedState_ = kSlotPanel;
    // The reference stays: the closed popup is destroyed and so reads as none on the next visit.
    if (TwoOptionPopup* popup = choicePopup_.get())
        popup->HideAndDestroy();
    PlaySe(kConfirmSound);
}

void LatestSavePromptScreen::OnChoiceOther() {
    requestedState_ = kConfirm;
    PlaySe(kBackSound);
}

void LatestSavePromptScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

bool LatestSavePromptScreen::FadedIn() const {
    return !UiFader::HasInstance() || UiFader::Instance()->IsTransparent();
}

}  // namespace game
