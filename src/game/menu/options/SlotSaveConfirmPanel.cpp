/*
 * Runs the quick save as a small state machine driven by requestedState_: callers and popup
 * options mostly just set the request, and Update enters it. EnterConfirm makes or reuses the
 * popup and wires its two options; yes leads to EnterSave, which writes the slot and turns the
 * second option into the closing one. The ways out meet in EndInState0, which reports to the owner
 * and returns to closed. Initialize has to come before Update, because it adds the states.
 */
#include "game/menu/options/SlotSaveConfirmPanel.h"

#include "engine/core/Debug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {
// Without a message table the text is empty, so the popup still works but shows no wording.
std::string SlotSaveConfirmPanelMessage(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
PrefabFactory* Layers() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance().get() : nullptr;
}
}  // namespace

void SlotSaveConfirmPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

eng::GameObject* SlotSaveConfirmPanel::CopyPopupPrefab(eng::GameObject* parent) {
    return CopyNamedPrefab(kPopupGroup, kPopupKey, parent);
}

// A second call starts a new state machine but keeps a popup that was already made.
void SlotSaveConfirmPanel::Initialize(Handler onClosed, MenuGuideHost* host) {
    host_ = host;
    states_ = std::make_unique<StateMachine<int>>();
    BuildStates();
    states_->ChangeState(kClosed);
    onClosed_ = std::move(onClosed);
    requestedState_ = kClosed;
}

void SlotSaveConfirmPanel::BuildStates() {
    // Closed has no actions, so stepping the page in this state does nothing to the popup.
    states_->AddState(kClosed);
    states_->AddState(
        kConfirm, [this] { EnterConfirm(); }, [this] { RefreshPopup(); });
    states_->AddState(
        kSave, [this] { EnterSave(); }, [this] { RefreshPopup(); });
}

// The current state is stepped first, so a request made before or during that step is entered in
// the same call. A state is entered only when it differs from the current one, which keeps
// EnterSave from writing again on every frame the result is up.
void SlotSaveConfirmPanel::Update() {
    states_->Update();
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void SlotSaveConfirmPanel::RefreshPopup() {
    if (popup_)
        popup_->Refresh();
}

// done_ is set first, so the callback already sees the page as finished. The request is set to
// closed after the callback, so a RequestOpen made inside it does not last. The state changes here
// at once, without waiting for another Update.
void SlotSaveConfirmPanel::EndInState0(bool runCallback) {
    done_ = true;
    if (runCallback && onClosed_)
        onClosed_();
    requestedState_ = kClosed;
    states_->ChangeState(kClosed);
}

void SlotSaveConfirmPanel::Close() {
    if (host_ != nullptr)
        host_->SetFlag(true);
    if (popup_)
        UiExtensions::SetObjectActive(popup_->gameObject(), false);
    EndInState0(true);
}

void SlotSaveConfirmPanel::Finish() {
    EndInState0(true);
}

void SlotSaveConfirmPanel::Dismiss() {
    if (host_ != nullptr)
        host_->AttachGuide();
    SetVisible(false);
    EndInState0(true);
}

// The popup and the blocker are switched together, but each is tested alone, so a missing popup
// does not keep the blocker from being turned off.
void SlotSaveConfirmPanel::SetVisible(bool visible) {
    if (popup_)
        UiExtensions::SetObjectActive(popup_->gameObject(), visible);
    if (PrefabFactory* layers = Layers())
        UiExtensions::SetObjectActive(layers->Blocker.get(), visible);
}

// True moves the host's key guide under the prefab factory's layers for the time the popup is up;
// false hands it back to the host, as Dismiss does directly.
void SlotSaveConfirmPanel::SetGuideAttached(bool toLayer) {
    if (host_ == nullptr)
        return;
    if (!toLayer) {
        host_->AttachGuide();
        return;
    }
    if (PrefabFactory* layers = Layers(); layers != nullptr && host_->GetKeyGuideObject() != nullptr)
        layers->AttachChild(host_->GetKeyGuideObject());
}

void SlotSaveConfirmPanel::CreatePopup(eng::GameObject* parent) {
    eng::GameObject* copy = CopyPopupPrefab(parent);
    SaveSlotPopup* made = copy != nullptr ? copy->GetComponent<SaveSlotPopup>() : nullptr;
    if (made == nullptr) {
        // Without its popup the quick save cannot ask: said once per opening, and nothing is saved.
        eng::Debug::LogError(std::string("SlotSaveConfirmPanel: ") +
                             (copy == nullptr ? "no save slot popup prefab is named or loaded under '"
                                              : "the save slot popup prefab carries no SaveSlotPopup ('") +
                             kPopupGroup + "/" + kPopupKey + "'); the quick save is not shown");
        // A copy without the component is destroyed so that no stray object stays under the
        // parent. popup_ stays empty, so the next opening tries again.
        if (copy != nullptr)
            eng::Object::Destroy(copy);
        return;
    }
    popup_ = made;
    made->CacheSecondOptionWidget();
    made->Reset();
    SetVisible(false);
}

void SlotSaveConfirmPanel::EnterConfirm() {
    if (host_ != nullptr)
        host_->SetFlag(false);
    // Stays false through the question and the save, until EndInState0 sets it.
    done_ = false;
    PrefabFactory* layers = Layers();
    eng::GameObject* parent = layers != nullptr ? layers->PanelLayer.get() : nullptr;
    if (!popup_ && parent != nullptr) {
        CreatePopup(parent);
        if (popup_) {
            // Done only for a new popup: x and z become 0 and the prefab's height is kept, so
            // (120, -40, 3) becomes (0, -40, 0).
            eng::Transform* transform = popup_->transform();
            transform->set_localPosition({0.0f, transform->localPosition().y, 0.0f});
        }
    }
    // Without a popup or a place for it the question is not shown (and the frame's Cancel still closes).
    if (!popup_ || parent == nullptr)
        return;
    SetGuideAttached(true);
    if (host_ != nullptr)
        host_->SetKeyGuide(SaveSlotPopup::BuildKeyGuide());
    SetVisible(true);
    SaveSlotPopup& shown = *popup_;
    shown.SetSlotKind(kSlot);
    shown.SetCurrentGame(UserDataManager::Instance());
    shown.SelectSecond();
    // The popup is reused, so the parts EnterSave hid or emptied at an earlier opening have to be
    // set up again here.
    shown.SetRowVisible(true);
    shown.SetNoteVisible(false);
    shown.SetFirstOptionVisible(true);
    shown.SetQuestionVisible(true);
    shown.SetMessageText("");
    shown.SetQuestionText(SlotSaveConfirmPanelMessage(MessageKeys::QuickSaveQuestion));
    // Yes only sets the request, so the save runs from a later Update and not inside the option's
    // own click. Both actions capture this panel, which therefore has to outlive their use.
    shown.SetFirstOption(SlotSaveConfirmPanelMessage(MessageKeys::OverwriteYes), [this] { ConfirmYes(); });
    shown.SetSecondOption(SlotSaveConfirmPanelMessage(MessageKeys::OverwriteNo), [this] { Dismiss(); });
}

void SlotSaveConfirmPanel::EnterSave() {
    // Counted like every save: the save counter is lowered again when the save does not succeed.
    const int result = SaveSlotList::SaveCounted(kSlot, false);
    std::string text;
    // Failure is the default, and only kSaved changes the sound. Result 1 gives the done text with
    // sound 905, 500 gives the failure, separator and disk-full texts with sound 4, and another
    // result gives the failure text alone with sound 4.
    std::int32_t sound = kFailedSound;
    if (result == kSaved) {
        text = SlotSaveConfirmPanelMessage(MessageKeys::QuickSaveDone);
        sound = kSavedSound;
    } else if (result == kDiskFull) {
        text = SlotSaveConfirmPanelMessage(MessageKeys::QuickSaveFailed) +
               SlotSaveConfirmPanelMessage(MessageKeys::SaveResultSeparator) +
               SlotSaveConfirmPanelMessage(MessageKeys::DiskFull);
    } else {
        text = SlotSaveConfirmPanelMessage(MessageKeys::QuickSaveFailed);
    }
    PlaySe(sound);
    // The save and its sound are already done at this point; without a popup only the display is
    // skipped.
    if (!popup_)
        return;
    SaveSlotPopup& shown = *popup_;
    shown.SetRowVisible(false);
    shown.SetNoteVisible(false);
    shown.SetFirstOptionVisible(false);
    shown.SetMessageText(text);
    shown.SetQuestionText("");
    shown.SetNoteText("");
    shown.SetSecondOption(SlotSaveConfirmPanelMessage(MessageKeys::ResultOk), [this] { Dismiss(); });
}

}  // namespace game
