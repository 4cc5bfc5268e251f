/*
 * Takes the player from a slot list through a question to a loaded map, driven by a small state
 * machine. A slot decided in the list is copied into chosen_, the popup asks about it, and yes
 * starts the load coroutine alongside the screen fade. Entering the choosing or confirming state
 * sets the cancel step that OnCancel will run. OnLoaded ends the attempt, either starting the
 * owner's follow-up routine or returning to the list with the notice. Setup must come first, since
 * the slot and popup handlers use states_ without a test.
 */
#include "game/menu/items/FieldLoadScreen.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/SavedMapStart.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/state/party/CharacterNames.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {
void SetFactoryBlocker(bool shown) {
    if (PrefabFactory::HasInstance())
        UiExtensions::SetObjectActive(PrefabFactory::Instance()->Blocker.get(), shown);
}
}  // namespace

void FieldLoadScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void FieldLoadScreen::StopMusic(float seconds) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, seconds);
}

void FieldLoadScreen::Setup(SystemMenuOwner owner) {
    owner_ = std::move(owner);
    BuildStates();
    SetTitle();
    OpenList();
    SetupPopup();
    SetupBackButton();
    // Hidden directly rather than through SetVisible, which would also show the owner's parts and
    // change the state.
    gameObject()->SetActive(false);
    // The popup waits hidden for a decided slot.
    HidePopup();
    ShowNotice(false);
    loading_ = false;
    firstOpening_ = true;
}

void FieldLoadScreen::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kClosed);
    states_->AddState(
        kChoose, [this] { EnterChoose(); },
        [this] {
            if (slotList)
                slotList->UpdateScrollMarkers();
        },
        [this] {
            // Decisions are taken only while choosing, so the list cannot start a second question
            // behind the popup.
            if (slotList)
                slotList->onDecided = nullptr;
        });
    // Leaving the question puts the party's own names back in the message variables: the popup's row bound
    // the save's.
    states_->AddState(
        kConfirm, [this] { EnterConfirm(); }, nullptr, [] { CharacterNames::RefreshNameVariables(); });
    // Loading has no entry step; the screen's Update steps the map loader while this state lasts.
    states_->AddState(kLoading, nullptr, [] { FieldMapLoader::Instance().Update(); });
}

void FieldLoadScreen::EnterChoose() {
    stateCancel_ = [this] { Close(); };
    if (!slotList)
        return;
    // Tells a fresh opening from a return after a no or a failed load; on a return the cursor and
    // scroll position are not reset.
    const bool fromClosed = states_->PreviousKey() == kClosed;
    slotList->SetCursorVisible(true);
    // Each entry from closed reads the slots again: a save made since shows, and the cursor can go to it.
    if (fromClosed)
        slotList->MarkRecordsStale();
    slotList->RefreshRows();
    UiExtensions::SetComponentActive(slotList.get(), true);
    slotList->SetRowsInteractable(true);
    slotList->MarkDecided(false);
    if (fromClosed) {
        // The first opening since Setup passes true, later ones false.
        slotList->ResetCursorAndScroll(firstOpening_);
        firstOpening_ = false;
    }
    slotList->onDecided = [this](const SaveSlotRecord& record) { OnSlotDecided(record); };
}

void FieldLoadScreen::EnterConfirm() {
    // Replaces the closing step, so a cancel in this state does not close the screen.
    stateCancel_ = [] {};
    if (slotList)
        slotList->SetRowsInteractable(false);
    if (!popup)
        return;
    UiExtensions::SetComponentActive(popup.get(), true);
    if (PrefabFactory::HasInstance())
        if (eng::GameObject* layer = PrefabFactory::Instance()->PanelLayer.get()) {
            // Moved to the factory's panel layer without keeping its world position, then placed
            // at local zero; the blocker goes up here only if that layer exists.
            popup->transform()->SetParent(layer->transform(), false);
            popup->transform()->set_localPosition({});
            SetFactoryBlocker(true);
        }
    popup->ShowRecord(chosen_);
    popup->SetSlotCaption(chosen_.slotId);
    popup->SetMessage("");
    popup->SetCaption(FixedText::Get(MessageKeys::LoadQuestion));
    popup->SetQuestionVisible(false);
    popup->SetSecondButton(FixedText::Get(MessageKeys::OverwriteYes), [this] { OnConfirmYes(); });
    popup->SetFirstButton(FixedText::Get(MessageKeys::OverwriteNo), [this] { OnConfirmNo(); });
}

void FieldLoadScreen::SetVisible(bool on) {
    gameObject()->SetActive(on);
    SetOwnerPartsVisible(!on);
    if (states_)
        states_->ChangeState(on ? kChoose : kClosed);
}

void FieldLoadScreen::Update() {
    if (states_)
        states_->Update();
}

bool FieldLoadScreen::HasNoSaves() {
    if (!slotList)
        return true;
    slotList->MarkRecordsStale();
    slotList->RefreshRows();
    for (const SaveSlotRecord& record : slotList->records())
        if (record.isValid)
            return false;
    return true;
}

void FieldLoadScreen::SetListMode(std::int32_t mode) {
    if (slotList)
        slotList->Open(mode);
}

void FieldLoadScreen::OpenList() {
    SetListMode(SaveSlotList::kLoadMode);
}

void FieldLoadScreen::SetupPopup() {
    if (!popup)
        return;
    popup->SetupRow();
    popup->ResetRow();
}

void FieldLoadScreen::SetTitle() {
    UiExtensions::SetTextSafe(title.get(), FixedText::Get(MessageKeys::LoadTitle));
}

void FieldLoadScreen::SetupBackButton() {
    if (backButton)
        backButton->Bind(FixedText::Get(MessageKeys::Back), [this] { OnCancel(); });
}

void FieldLoadScreen::SetQuestionVisible(bool on) {
    if (popup)
        popup->SetQuestionVisible(on);
}

std::vector<SaveSlotRecord> FieldLoadScreen::GetSelectedData() const {
    return slotList ? slotList->records() : std::vector<SaveSlotRecord>{};
}

void FieldLoadScreen::OnCancel() {
    if (PopupShown())
        return;
    if (stateCancel_) {
        // A copy runs, so the callable stays alive even if the step replaces stateCancel_.
        const std::function<void()> step = stateCancel_;
        step();
    }
    if (ownerCancel)
        ownerCancel();
}

void FieldLoadScreen::Close() {
    if (slotList)
        slotList->ScrollToTop();
    gameObject()->SetActive(false);
    SetOwnerPartsVisible(true);
    if (states_)
        states_->ChangeState(kClosed);
    CharacterNames::RefreshNameVariables();
    PlaySe(CommonSe::Cancel);
}

void FieldLoadScreen::OnSlotDecided(const SaveSlotRecord& record) {
    // An invalid record gives just the cursor sound; the state and the notice stay as they were.
    if (!record.isValid) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    ShowNotice(false);
    // Copied before the state changes, because EnterConfirm shows this record and OnConfirmYes
    // loads its slot.
    chosen_ = record;
    states_->ChangeState(kConfirm);
    PlaySe(CommonSe::Confirm);
}

void FieldLoadScreen::OnConfirmNo() {
    PlaySe(CommonSe::Cancel);
    HidePopup();
    states_->ChangeState(kChoose);
}

void FieldLoadScreen::OnConfirmYes() {
    // The popup can stay up until the fade covers the screen, so yes can be pressed again; a
    // second press during the load is dropped.
    if (loading_)
        return;
    states_->ChangeState(kLoading);
    loading_ = true;
    PlaySe(CommonSe::Confirm);
    // The music takes 2 seconds to fade and the screen 0.5, so the sound outlasts the picture.
    StopMusic(kMusicFadeSeconds);
    if (UiFader::HasInstance()) {
        UiFader& fader = *UiFader::Instance();
        fader.onCovered = [this] { OnFadeDone(); };
        fader.CrossFadeToColor(kScreenFadeSeconds);
    }
    // Kept aside before the load takes anything, so a save whose place cannot be started can be undone.
    keptGame_ = SavedMapStart::KeepRunningGame();
    StartCoroutine(SaveSlotList::LoadSlotRoutine(chosen_.slotId, [this](bool ok) { OnLoaded(ok); }));
}

void FieldLoadScreen::OnFadeDone() {
    HidePopup();
}

void FieldLoadScreen::OnLoaded(bool success) {
    // Cleared on both outcomes, so that after a failed load yes works again.
    loading_ = false;
    // Moved out of the member, so the screen no longer holds the kept game once this attempt ends.
    const std::shared_ptr<SaveSlotRecord> kept = std::move(keptGame_);
    if (!success) {
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Load: slot {} did not load; the running game is left as it was", chosen_.slotId));
        RecoverFromFailedLoad();
        return;
    }
    // A slot that loaded can still be refused here; the kept game is passed along for undoing the
    // load.
    if (!SavedMapStart::RequestSavedMap(chosen_.slotId, kept)) {
        RecoverFromFailedLoad();
        return;
    }
    // The follow-up is optional. The state stays at loading, so Update goes on stepping the map
    // loader.
    if (owner_.afterLoad)
        StartCoroutine(owner_.afterLoad(0));
}

void FieldLoadScreen::RecoverFromFailedLoad() {
    if (UiFader::HasInstance()) {
        UiFader& fader = *UiFader::Instance();
        // The callback is dropped first, so a covering fade still under way cannot call OnFadeDone
        // after the recovery.
        fader.onCovered = nullptr;
        fader.CrossFade(kScreenFadeSeconds);
    }
    HidePopup();
    ShowNotice(true);
    states_->ChangeState(kChoose);
}

// Closed is also the answer while there is no state machine or no current state.
std::int32_t FieldLoadScreen::CurrentState() const {
    return states_ && states_->HasCurrentState() ? states_->CurrentKey() : kClosed;
}

void FieldLoadScreen::SetOwnerPartsVisible(bool on) const {
    if (owner_.setPartsVisible)
        owner_.setPartsVisible(on);
}

bool FieldLoadScreen::PopupShown() const {
    return popup && popup->gameObject()->activeSelf();
}

void FieldLoadScreen::HidePopup() {
    UiExtensions::SetComponentActive(popup.get(), false);
    // A hidden popup keeps no button callbacks; EnterConfirm binds them again for the next
    // question.
    if (popup)
        popup->ClearActions();
    SetFactoryBlocker(false);
}

void FieldLoadScreen::ShowNotice(bool shown) {
    SaveSlotTexts::ShowLoadFailedNotice(notice.get(), shown);
}

}  // namespace game
