/*
 * Runs saving into a chosen slot as a state machine: the list, the overwrite question, the save
 * with its result, and back to the list. Input callbacks ask for a state through requestedState_,
 * and Tick makes the change after the current state's update; SetActive(true) changes state
 * directly. A chosen slot that has a party goes through kConfirm, others go straight to kSave, and
 * the question and the result share one popup. SetupRoutine has to finish before the screen is
 * opened, since it registers the states.
 */
#include "game/menu/owned/SaveScreen.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/SaveSlotTexts.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game::owned {

namespace {
std::string SaveScreenMessage(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
MessageRequest SaveScreenGuide(std::int32_t place, std::initializer_list<const InputAction*> actions) {
    return MessageRequest(MessageKeys::At(place), 0, actions);
}
PrefabFactory* Layers() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance().get() : nullptr;
}
}  // namespace

void SaveScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void SaveScreen::OnDestroy() {
    // The registered callbacks capture a raw this, so they are dropped before the object goes.
    states_.ClearStates();
}

MenuGuideHost* SaveScreen::Host() const {
    // The host is stored as a component and cast back here; the result is null when SetupRoutine
    // was given no host or one that is not a component, so callers test it.
    return dynamic_cast<MenuGuideHost*>(guideHost_.get());
}

eng::Routine SaveScreen::SetupRoutine(MenuGuideHost* host) {
    guideHost_ = dynamic_cast<eng::Component*>(host);
    if (list) {
        co_yield list->InitRoutine(0);
        list->SetActive(true, true, false);
    }
    co_yield nullptr;
    if (SaveSlotPopup* slotPopup = popup.get()) {
        slotPopup->CacheSecondOptionWidget();
        slotPopup->Reset();
    }
    SetPopupVisible(false);
    co_yield nullptr;
    BuildStates();
    requestedState_ = kClosed;
    ready_ = true;
}

void SaveScreen::BuildStates() {
    states_.AddState(kClosed);
    states_.AddState(
        kList, [this] { EnterList(); }, [this] { UpdateList(); }, [this] { ExitList(); });
    states_.AddState(
        kRefresh, [this] { EnterRefresh(); }, [this] { UpdateList(); }, [this] { UpdateList(); });
    // The two popup states have no exit callback: the handlers of the popup's options close it,
    // and it stays up from kConfirm into kSave.
    states_.AddState(
        kConfirm, [this] { EnterConfirm(); }, [this] { UpdatePopup(); });
    states_.AddState(
        kSave, [this] { EnterSave(); }, [this] { UpdatePopup(); });
}

void SaveScreen::SetActive(bool active) {
    UiExtensions::SetObjectActive(root ? root.get() : gameObject(), active);
    MenuGuideHost* host = Host();
    if (active) {
        // EnterList reads placeList_, so it is set before ChangeState.
        placeList_ = true;
        if (host != nullptr)
            host->SetFlag(false);
        states_.ChangeState(kList);
        // Without this the next Tick would still find the old request and leave kList again.
        requestedState_ = kList;
    } else {
        if (host != nullptr)
            host->SetFlag(true);
        // Closing only asks for kClosed: the object is hidden now, but the state is left at the
        // next Tick.
        requestedState_ = kClosed;
    }
}

bool SaveScreen::CanLeave() const {
    // The question and the result have to be answered first; the running state counts here, not
    // the requested one.
    const int current = states_.CurrentKey();
    return current != kConfirm && current != kSave;
}

void SaveScreen::Refresh() {
    if (list)
        list->Refresh();
}

void SaveScreen::Tick() {
    states_.Update();
    // Switching after Update keeps a state from being replaced inside its own callback: ExitList
    // clears list->onDecide, which may be the very function that asked for the change. One change
    // is made per Tick, so a request from an enter callback waits for the next one.
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

int SaveScreen::AddCloseRequestedHandler(Handler handler) {
    const int token = nextToken_++;
    closeHandlers_.emplace_back(token, std::move(handler));
    return token;
}

void SaveScreen::SetAction(std::function<void()> action) {
    // The earlier action is removed first, so at most one is registered this way; an empty action
    // just removes it. An actionToken_ of 0 means none, so the tokens handed out must not be 0.
    if (actionToken_ != 0)
        RemoveCloseRequestedHandler(actionToken_);
    actionToken_ = action ? AddCloseRequestedHandler(std::move(action)) : 0;
}

void SaveScreen::RemoveCloseRequestedHandler(int token) {
    std::erase_if(closeHandlers_, [token](const auto& entry) { return entry.first == token; });
}

void SaveScreen::ShowListKeyGuide() {
    if (MenuGuideHost* host = Host())
        host->SetKeyGuide(
            {SaveScreenGuide(MessageKeys::GuideClose, {&InputAction::Option1}),
             SaveScreenGuide(MessageKeys::GuideSwitchPage, {&InputAction::PageUp, &InputAction::PageDown}),
             SaveScreenGuide(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
             SaveScreenGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
             SaveScreenGuide(MessageKeys::Back, {&InputAction::Cancel})});
}

void SaveScreen::EnterList() {
    ShowListKeyGuide();
    SaveSlotList* slots = list.get();
    if (slots == nullptr)
        return;
    slots->Refresh();
    // placeList_ is true after opening and false on the way back from a save or a refused
    // question.
    slots->SetActive(true, placeList_, false);
    slots->SetCursorActive(true);
    ready_ = false;
    // Set on every entry because ExitList clears onDecide.
    slots->onDecide = [this] { OnSlotDecided(); };
    slots->onCancel = [this] { OnListCancelled(); };
    slots->ShowCursor(false);
}

void SaveScreen::ExitList() {
    if (list)
        list->onDecide = nullptr;
}

void SaveScreen::UpdateList() {
    if (list)
        list->UpdateInput();
}

void SaveScreen::UpdatePopup() {
    if (popup)
        popup->Refresh();
}

void SaveScreen::OnSlotDecided() {
    PlaySe(kDecideSound);
    SaveSlotList* slots = list.get();
    if (slots == nullptr)
        return;
    slots->ShowCursor(true);
    const auto& chosen = slots->selectedRecord();
    // A slot whose file does not read holds no data to lose: it is saved without a question.
    if (chosen && !chosen->party.empty()) {
        requestedState_ = kConfirm;
    } else {
        // This path skips OnConfirmYes, so placeList_ is cleared here.
        placeList_ = false;
        requestedState_ = kSave;
    }
}

void SaveScreen::OnListCancelled() {
    // The loop runs over a copy, so a handler may add or remove handlers; one removed during the
    // loop is still called this time.
    const auto handlers = closeHandlers_;
    for (const auto& [token, handler] : handlers)
        if (handler)
            handler();
}

void SaveScreen::EnterRefresh() {
    SetPopupVisible(false);
    Refresh();
    requestedState_ = kList;
}

void SaveScreen::LiftPopup(bool centre) {
    PrefabFactory* layers = Layers();
    if (layers == nullptr || !layers->PanelLayer || !popup)
        return;
    eng::Transform* transform = popup->transform();
    // The place is read before the new parent is set and written back after it. A local {120, -40,
    // 5} becomes {0, -40, 0} with centre and stays as it is without.
    const eng::Vector3 place = transform->localPosition();
    transform->SetParent(layers->PanelLayer->transform(), false);
    transform->set_localPosition(centre ? eng::Vector3{0.0f, place.y, 0.0f} : place);
}

// True moves the guide under OverlayLayer, false has the host attach it again. OnConfirmNo and
// OnResultClosed make the false call as the popup closes; OnConfirmYes does not, since the popup
// stays for the result.
void SaveScreen::PlaceKeyGuide(bool onLayerRoot) {
    MenuGuideHost* host = Host();
    if (host == nullptr)
        return;
    PrefabFactory* layers = Layers();
    eng::GameObject* guide = host->GetKeyGuideObject();
    if (onLayerRoot && guide != nullptr && layers != nullptr && layers->OverlayLayer)
        guide->transform()->SetParent(layers->OverlayLayer->transform(), false);
    else if (!onLayerRoot)
        host->AttachGuide();
}

void SaveScreen::ShowPopupKeyGuide() {
    if (MenuGuideHost* host = Host())
        host->SetKeyGuide(popup ? SaveSlotPopup::BuildKeyGuide() : std::vector<MessageRequest>{});
}

void SaveScreen::SetPopupKeyGuide() {
    if (MenuGuideHost* host = Host())
        host->SetKeyGuide(
            {SaveScreenGuide(MessageKeys::GuideSelect, {&InputAction::Left, &InputAction::Right}),
             SaveScreenGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
             SaveScreenGuide(MessageKeys::Back, {&InputAction::Cancel})});
}

void SaveScreen::HidePopup() {
    SetPopupVisible(false);
}

void SaveScreen::SetPopupVisible(bool visible) {
    if (popup)
        UiExtensions::SetObjectActive(popup->gameObject(), visible);
    if (PrefabFactory* layers = Layers())
        UiExtensions::SetObjectActive(layers->Blocker.get(), visible);
}

void SaveScreen::EnterConfirm() {
    SaveSlotPopup* slotPopup = popup.get();
    const SaveSlotList* slots = list.get();
    LiftPopup(true);
    PlaceKeyGuide(true);
    ShowPopupKeyGuide();
    SetPopupVisible(true);
    if (slotPopup == nullptr || slots == nullptr || !slots->selectedRecord())
        return;
    const SaveSlotRecord& chosen = *slots->selectedRecord();
    slotPopup->SetSlotKind(chosen.slotId);
    slotPopup->SetRecord(chosen);
    // EnterSave hides this option and the row on the shared popup, so both are turned on again
    // here.
    slotPopup->SetFirstOptionVisible(true);
    // The second option is the refusal, so a decide pressed without moving keeps the old save.
    slotPopup->SelectSecond();
    slotPopup->SetQuestionVisible(true);
    slotPopup->SetNoteVisible(false);
    slotPopup->SetRowVisible(true);
    slotPopup->SetMessageText("");
    slotPopup->SetQuestionText(SaveScreenMessage(MessageKeys::OverwriteQuestion));
    slotPopup->SetFirstOption(SaveScreenMessage(MessageKeys::OverwriteYes), [this] { OnConfirmYes(); });
    slotPopup->SetSecondOption(SaveScreenMessage(MessageKeys::OverwriteNo), [this] { OnConfirmNo(); });
}

void SaveScreen::OnConfirmYes() {
    placeList_ = false;
    requestedState_ = kSave;
}

void SaveScreen::OnConfirmNo() {
    PlaceKeyGuide(false);
    SetPopupVisible(false);
    placeList_ = false;
    requestedState_ = kList;
}

void SaveScreen::EnterSave() {
    LiftPopup(false);
    if (PrefabFactory* layers = Layers())
        UiExtensions::SetObjectActive(layers->Blocker.get(), true);
    const int result = list ? list->SaveSelected(false) : 0;
    const std::int32_t slot = list && list->selectedRecord() ? list->selectedRecord()->slotId : 0;
    SaveSlotTexts::LogSaveResult(slot, result);
    std::string message;
    std::int32_t sound = kBuzzerSound;
    // The buzzer stays for both kinds of failure, and a full disk adds its reason after the
    // separator. The list is refreshed only after a success, when the slot's contents have
    // changed.
    if (result == kSaved) {
        Refresh();
        message = SaveScreenMessage(MessageKeys::SaveDone);
        sound = kSavedSound;
    } else if (result == kDiskFull) {
        message = SaveScreenMessage(MessageKeys::SaveFailed) +
                  SaveScreenMessage(MessageKeys::SaveResultSeparator) +
                  SaveScreenMessage(MessageKeys::DiskFull);
    } else {
        message = SaveScreenMessage(MessageKeys::SaveFailed);
    }
    PlaySe(sound);
    PlaceKeyGuide(true);
    SetPopupKeyGuide();
    SetPopupVisible(true);
    SaveSlotPopup* slotPopup = popup.get();
    if (slotPopup == nullptr)
        return;
    slotPopup->SetQuestionVisible(true);
    slotPopup->SetNoteVisible(false);
    // The result needs one answer, so only the second option is left; its handler leads back to
    // the list after success and failure alike.
    slotPopup->SetFirstOptionVisible(false);
    slotPopup->SetRowVisible(false);
    slotPopup->SetMessageText(message);
    slotPopup->SetQuestionText("");
    slotPopup->SetNoteText("");
    slotPopup->SetSecondOption(SaveScreenMessage(MessageKeys::ResultOk), [this] { OnResultClosed(); });
}

void SaveScreen::OnResultClosed() {
    PlaceKeyGuide(false);
    SetPopupVisible(false);
    requestedState_ = kList;
}

}  // namespace game::owned
