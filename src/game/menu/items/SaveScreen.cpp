/*
 * Runs the save page as a small state machine: Open builds the states and stays idle, SetVisible
 * moves on to the list, and a decided row leads either to the overwrite question or straight to
 * saving. Button and row callbacks only write requested_, and Update then makes the change, so a
 * callback does not switch the state from inside itself. The slot list does the saving and holds
 * the selected record, while the popup is rewired for each question or result. Open has to run
 * before Update or SetVisible can change the state.
 */
#include "game/menu/items/SaveScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/state/party/CharacterNames.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {
constexpr std::int32_t kSavedSe = 905;
constexpr std::int32_t kFailedSe = 4;
constexpr int kSaved = 1;
constexpr int kDiskFull = 500;

void SetBlocker(bool shown) {
    if (PrefabFactory::HasInstance())
        UiExtensions::SetObjectActive(PrefabFactory::Instance()->Blocker.get(), shown);
}
}  // namespace

void SaveScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void SaveScreen::Open(items::MenuFrame* owner) {
    ReopenList();
    ResetPopup();
    owner_ = owner;
    // BuildStates replaces an earlier machine, so opening again starts from idle. requested_ goes
    // back with it, or the next Update would jump to whatever state was asked for before.
    BuildStates();
    requested_ = kIdle;
    states_->ChangeState(kIdle);
}

void SaveScreen::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kIdle);
    states_->AddState(kEnterList, [this] { EnterList(); });
    states_->AddState(
        kSelect, [this] { EnterSelect(); },
        [this] {
            if (slotList)
                slotList->UpdateScrollMarkers();
        });
    // Leaving the question undoes the saved names the popup's row bound.
    states_->AddState(
        kConfirm, [this] { EnterConfirm(); }, nullptr, [] { CharacterNames::RefreshNameVariables(); });
    states_->AddState(kSave, [this] { EnterSave(); });
}

std::int32_t SaveScreen::CurrentState() const {
    // -1 stands for no current state, as before Open. It is none of the page's states, so
    // IsHandlingBack answers false for it.
    return states_ && states_->HasCurrentState() ? states_->CurrentKey() : -1;
}

void SaveScreen::Update() {
    if (!states_)
        return;
    // The current state runs first, so a request it makes is taken in the same Update, while a
    // request from a click waits for the next one.
    states_->Update();
    if (!states_->HasCurrentState() || states_->CurrentKey() != requested_)
        states_->ChangeState(requested_);
}

void SaveScreen::SetVisible(bool shown) {
    UiExtensions::SetObjectActive(root.get(), shown);
    if (shown) {
        // Only an idle page is moved on, so showing it again during a question or a result keeps
        // that state. requested_ is set before ChangeState because EnterList writes kSelect into
        // it; the other order would overwrite that and leave the page entering the list.
        if (states_ && states_->HasCurrentState() && states_->CurrentKey() == kIdle) {
            requested_ = kEnterList;
            states_->ChangeState(kEnterList);
        }
        if (owner_ != nullptr)
            owner_->SetSidePartVisible(true);
        if (canvasGroup)
            canvasGroup->set_alpha(1.0f);
        transform()->set_localPosition({});
    } else {
        if (canvasGroup)
            canvasGroup->set_alpha(0.0f);
        transform()->set_localPosition({kOffScreen, kOffScreen, 0.0f});
    }
}

void SaveScreen::ReopenList() {
    if (!slotList)
        return;
    slotList->Open(SaveSlotList::kSaveMode);
    UiExtensions::SetComponentActive(slotList.get(), true);
}

void SaveScreen::ResetPopup() {
    UiExtensions::SetObjectActive(overlay.get(), false);
    if (popup) {
        popup->SetupRow();
        popup->ResetRow();
    }
}

void SaveScreen::ShowBlocker(bool shown) {
    UiExtensions::SetObjectActive(overlay.get(), shown);
    SetBlocker(shown);
}

void SaveScreen::Highlight() {
    if (slotList)
        slotList->ResetCursor();
}

bool SaveScreen::IsActive() const {
    return isActiveAndEnabled();
}

bool SaveScreen::Decide() {
    if (back_)
        back_(nullptr);
    return false;
}

bool SaveScreen::IsHandlingBack() const {
    const std::int32_t state = CurrentState();
    return state == kConfirm || state == kSave;
}

void SaveScreen::EnterList() {
    if (slotList) {
        UiExtensions::SetComponentActive(slotList.get(), true);
        slotList->SetCursorVisible(true);
        slotList->RefreshRows();
        slotList->MarkDecided(true);
    }
    firstEntry_ = true;
    requested_ = kSelect;
}

void SaveScreen::EnterSelect() {
    if (!slotList)
        return;
    slotList->SetCursorVisible(true);
    slotList->onDecided = [this](const SaveSlotRecord&) { OnRowDecided(); };
    if (firstEntry_) {
        // The first showing after Open: the newest save, the list at its top, whatever the cursor-memory
        // option says.
        firstEntry_ = false;
        slotList->ResetCursorAndScroll(true);
    } else {
        // Back from the popup: the rows are filled again only if the records went stale, as after
        // a failed save, and the cursor returns to the slot last decided.
        slotList->RefreshRows();
        slotList->Highlight(slotList->selectedRecord());
    }
}

void SaveScreen::OnRowDecided() {
    firstEntry_ = false;
    PlaySe(CommonSe::Confirm);
    // Asks whenever the slot holds a save (one that reads or one that does not), whatever its stored texts.
    const bool occupied = slotList && SaveSlotList::IsOccupied(slotList->selectedRecord());
    requested_ = occupied ? kConfirm : kSave;
}

void SaveScreen::RaisePopup() {
    if (!popup)
        return;
    if (PrefabFactory::HasInstance())
        if (eng::GameObject* layer = PrefabFactory::Instance()->PanelLayer.get()) {
            popup->transform()->SetParent(layer->transform(), false);
            popup->transform()->set_localPosition({});
            SetBlocker(true);
        }
    UiExtensions::SetComponentActive(popup.get(), true);
}

void SaveScreen::EnterConfirm() {
    RaisePopup();
    if (!popup)
        return;
    const SaveSlotRecord* record = slotList ? &slotList->selectedRecord() : nullptr;
    if (record != nullptr)
        popup->ShowRecord(*record);
    popup->SetSlotCaption(record != nullptr ? record->slotId : 0);
    ShowBlocker(true);
    popup->SetQuestionVisible(true);
    popup->SetCaptionVisible(false);
    popup->SetSecondMessageVisible(false);
    popup->SetSecondButtonVisible(true);
    popup->SetRowVisible(true);
    popup->SetMessage("");
    popup->SetQuestion(FixedText::Get(MessageKeys::OverwriteQuestion));
    // Yes sits on the second button and goes on to kSave, no on the first and returns to kSelect.
    // The result box reuses the first button alone as its OK.
    popup->SetSecondButton(FixedText::Get(MessageKeys::OverwriteYes),
                           [this] { ClosePopup(CommonSe::Confirm, kSave); });
    popup->SetFirstButton(FixedText::Get(MessageKeys::OverwriteNo),
                          [this] { ClosePopup(CommonSe::Cancel, kSelect); });
}

void SaveScreen::EnterSave() {
    // A screen capture becomes the thumbnail.
    const int result = slotList ? slotList->SaveSelected(false) : 0;
    SaveSlotTexts::LogSaveResult(slotList ? slotList->selectedRecord().slotId : 0, result);
    // Failure is the starting assumption, so a result other than 1 shows the failure text with
    // sound 4. 500 adds the disk-full line; 0, which also covers a missing slot list, adds none.
    std::string message = FixedText::Get(MessageKeys::SaveFailed);
    std::string second;
    std::int32_t sound = kFailedSe;
    if (result == kSaved) {
        // A result of 1 can only come from an existing list, so slotList needs no check here.
        // SaveSelected has marked the records stale, so this call really reads them again.
        slotList->RefreshRows();
        message = FixedText::Get(MessageKeys::SaveDone);
        sound = kSavedSe;
    } else if (result == kDiskFull) {
        second = FixedText::Get(MessageKeys::DiskFull);
    }
    PlaySe(sound);
    RaisePopup();
    UiExtensions::SetObjectActive(overlay.get(), true);
    SetBlocker(true);
    if (!popup)
        return;
    popup->SetCaptionVisible(false);
    popup->SetQuestionVisible(false);
    popup->SetSecondButtonVisible(false);
    popup->SetRowVisible(false);
    popup->SetSecondMessageVisible(!second.empty());
    popup->SetMessage(message);
    popup->SetSecondMessage(second);
    popup->SetFirstButton(FixedText::Get(MessageKeys::ResultOk),
                          [this] { ClosePopup(CommonSe::Cancel, kSelect); });
}

void SaveScreen::ClosePopup(std::int32_t sound, std::int32_t state) {
    UiExtensions::SetComponentActive(popup.get(), false);
    SetBlocker(false);
    PlaySe(sound);
    // Only requests the state; the next Update leaves the current one, which for kConfirm is what
    // restores the name variables.
    requested_ = state;
}

}  // namespace game
