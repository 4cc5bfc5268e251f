/*
 * Runs the options page as three states: a start state that prepares the screen, the option list,
 * and the key configuration. Tick updates the current state and then moves to requestedState_,
 * which the states, the screen's callbacks and the panel interface write. Initialize has to run to
 * its end first, because its last step creates the machine Tick needs. leaveOnCancel_ and
 * leaveAllowed_ are shared by the popups, the key panel and the key guide: an opened popup clears
 * both, so Cancel does not leave the page and IsReady answers false.
 */
#include "game/menu/options/OptionsPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::options {

namespace {
// The value goes into the request beside the message key; only the list's four-direction entry
// gives one (1), the others keep 0.
MessageRequest OptionsPageGuide(std::int32_t place, std::initializer_list<const InputAction*> actions,
                                std::int32_t value = 0) {
    return MessageRequest(MessageKeys::At(place), value, actions);
}
}  // namespace

void PlainTextLabel::Clear() {
    if (!text)
        return;
    UiExtensions::SetTextSafe(text.get(), "");
    UiExtensions::SetColorSafe(text.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetComponentActive(text.get(), false);
}

// Ends shown but empty. Clear leaves the text hidden, so showing it has to come last.
void PlainTextLabel::Reset() {
    if (!text)
        return;
    Clear();
    UiExtensions::SetComponentActive(text.get(), true);
}

void OptionsPage::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void OptionsPage::OnDestroy() {
    // The states' functions hold this page's pointer, so they are dropped before the page goes.
    if (states_)
        states_->ClearStates();
}

void OptionsPage::SetAction(std::function<void()> action) {
    // An empty function becomes one that does nothing, so UpdateSelect can call leaveRequested
    // without a test; calling an empty std::function throws.
    leaveRequested = action ? std::move(action) : [] {};
}

// Each co_yield ends one step; with five of them the set-up takes six. options is tested again
// after every pause, since the object may be gone by then. Until the last step makes the states,
// Tick returns at once.
eng::Routine OptionsPage::Initialize(MenuGuideHost* host) {
    host_ = host;
    caption.Reset();
    if (options)
        options->Initialize();
    co_yield nullptr;
    if (options)
        options->BuildGuideA();
    co_yield nullptr;
    if (options)
        options->BuildGuideB();
    co_yield nullptr;
    if (options)
        options->BuildGuideC();
    co_yield nullptr;
    if (options)
        options->BuildGuideD();
    co_yield nullptr;
    if (options)
        options->SetKeyConfigGuideHost(host);
    InitStateMachine();
    requestedState_ = kStart;
}

void OptionsPage::InitStateMachine() {
    if (states_)
        states_->ClearStates();
    states_ = std::make_unique<StateMachine<int>>();
    // The start state has no update function: its entry does the work and asks for the next state.
    states_->AddState(kStart, [this] { EnterStart(); });
    states_->AddState(
        kSelect, [this] { EnterSelect(); }, [this] { UpdateSelect(); });
    states_->AddState(
        kKeyConfig, [this] { EnterKeyConfig(); }, [this] { UpdateKeyConfig(); });
}

void OptionsPage::SetVisible(bool visible) {
    if (caption.text)
        UiExtensions::SetComponentActive(caption.text.get(), visible);
    if (visible) {
        if (host_ != nullptr) {
            host_->SetPartsVisible(false);
            host_->SetFlag(false);
        }
        requestedState_ = kSelect;
        return;
    }
    if (host_ != nullptr) {
        host_->SetPartsVisible(true);
        host_->SetFlag(true);
    }
    if (states_)
        states_->ChangeState(kStart);
    // Entering the start state asks for kSelect, so the request is put back after the change;
    // otherwise the next Tick would open the list of a hidden page.
    requestedState_ = kStart;
}

void OptionsPage::Tick() {
    if (!states_)
        return;
    // The update runs first, so a request it makes takes effect in the same call. A request made
    // on entering a state waits for the next one: one Tick enters kStart, which asks for kSelect,
    // and the following Tick enters the list.
    states_->Update();
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void OptionsPage::EnterStart() {
    OptionsScreen* screen = options.get();
    // Without a screen the request is left as it is, so a page waiting in kStart does not move on
    // to the list.
    if (screen == nullptr)
        return;
    if (!ConfigManager::Instance().IsCursorMemoryOn() && !screen->rows.empty()) {
        if (screen->cursor)
            screen->cursor->SetIndex(0);
        screen->FocusRow(screen->cursor.get(), 0);
        screen->RefreshRowStates();
    }
    screen->SetShown(true);
    screen->SetOverlayShown(false);
    requestedState_ = kSelect;
}

void OptionsPage::EnterSelect() {
    OptionsScreen* screen = options.get();
    if (screen == nullptr)
        return;
    screen->SetCursorActive(true);
    screen->SetShown(true);
    screen->SetOverlayShown(false);
    if (!screen->rows.empty())
        screen->FocusRow(screen->cursor.get(), 0);
    // Opening a popup moves the key guide and blocks leaving; the next two callbacks undo both.
    // Each entry sets them again in place of the former ones.
    screen->onPopupOpened = [this] {
        AttachGuide(true);
        SetLeaveFlags(false);
    };
    screen->onLeft = [this] {
        AttachGuide(false);
        SetLeaveFlags(true);
    };
    screen->onPopupDeclined = [this] {
        AttachGuide(false);
        SetLeaveFlags(true);
    };
    if (KeyConfigPanel* panel = screen->keyConfigPanel.get()) {
        // The key configuration's reset question keeps the menu from closing over it.
        panel->popupOpened = [this] { SetLeaveFlags(false); };
        panel->popupClosed = [this] { SetLeaveFlags(true); };
    }
}

void OptionsPage::UpdateSelect() {
    if (OptionsScreen* screen = options.get()) {
        if (screen->listOpen)
            requestedState_ = kKeyConfig;
        bool leaving = false;
        if (InputManager::HasInstance() &&
            InputManager::Instance()->IsInput(InputAction::Cancel, InputManager::kAllDevices)) {
            PlaySe(kCancelSound);
            // While a popup is open the flag is false: Cancel still plays its sound, but the page
            // keeps its list.
            if (leaveOnCancel_) {
                leaveRequested();
                leaving = true;
            } else {
                requestedState_ = kSelect;
            }
        }
        screen->Update(leaving);
    }
    // The flag that decides about leaving also picks the guide, so the shown keys follow the
    // popup.
    if (leaveOnCancel_)
        ShowGuideList();
    else
        ShowGuidePopup();
}

void OptionsPage::EnterKeyConfig() {
    ShowGuideKeyConfig();
    if (OptionsScreen* screen = options.get()) {
        screen->SetShown(false);
        screen->SetOverlayShown(true);
        if (KeyConfigPanel* panel = screen->keyConfigPanel.get())
            // Closing the panel hands back to the list (the screen's open flag cleared, or the list would
            // open the panel again at once).
            panel->closed = [this] {
                if (options)
                    options->listOpen = false;
                // The way back leads through kStart, which shows the list again, hides the overlay
                // and asks for kSelect.
                requestedState_ = kStart;
            };
    }
}

void OptionsPage::UpdateKeyConfig() {
    const KeyConfigPanel* panel = options ? options->keyConfigPanel.get() : nullptr;
    // leaveAllowed_ keeps the popup's answer, while leaveOnCancel_ is worked out anew at each
    // update here. With leaveAllowed_ true and the panel capturing, the result is false; when the
    // capture ends it is true again. A missing panel counts as not capturing.
    leaveOnCancel_ = leaveAllowed_ && (panel == nullptr || !panel->isCapturing());
    if (options)
        options->UpdateKeyConfig();
}

void OptionsPage::AttachGuide(bool toLayer) {
    if (host_ == nullptr)
        return;
    if (!toLayer) {
        host_->AttachGuide();
        return;
    }
    // Without the factory or a guide object the guide stays where it is.
    if (PrefabFactory::HasInstance() && host_->GetKeyGuideObject() != nullptr)
        PrefabFactory::Instance()->AttachChild(host_->GetKeyGuideObject());
}

void OptionsPage::ShowGuideList() {
    if (host_ != nullptr)
        host_->SetKeyGuide(
            {OptionsPageGuide(MessageKeys::GuideClose, {&InputAction::Option1}),
             OptionsPageGuide(MessageKeys::GuideSelect,
                              {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right},
                              1),
             OptionsPageGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
             OptionsPageGuide(MessageKeys::Back, {&InputAction::Cancel})});
}

void OptionsPage::ShowGuidePopup() {
    if (host_ != nullptr)
        host_->SetKeyGuide(
            {OptionsPageGuide(MessageKeys::GuideSelect, {&InputAction::Left, &InputAction::Right}),
             OptionsPageGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
             OptionsPageGuide(MessageKeys::Back, {&InputAction::Cancel})});
}

void OptionsPage::ShowGuideKeyConfig() {
    if (host_ != nullptr)
        host_->SetKeyGuide(
            {OptionsPageGuide(MessageKeys::GuideClose, {&InputAction::Option1}),
             OptionsPageGuide(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
             OptionsPageGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
             OptionsPageGuide(MessageKeys::Back, {&InputAction::Cancel})});
}

}  // namespace game::options
