/*
 * Drives the notice window through a small state machine whose entry actions do the work. Show
 * stores the key and changes state, which fills and shows the window; Close changes to a state
 * that hides it and moves on to idle by itself. Init must come before either call.
 */
#include "game/system/messages/NoticeStateController.h"

#include "engine/core/Errors.h"
#include "game/system/messages/BannerOverlayHost.h"

namespace game {

void NoticeStateController::Init() {
    machine_ = std::make_unique<StateMachine<std::int32_t>>();
    machine_->AddState(kIdle);
    machine_->AddState(kShown, [this] { ShowNotice(); });
    machine_->AddState(kClosing, [this] { HideNotice(); });
    machine_->ChangeState(kIdle);
}

// Guards the operations that cannot work without a machine; the name passed in only serves the
// exception text.
StateMachine<std::int32_t>& NoticeStateController::Machine(const char* operation) {
    if (machine_ == nullptr)
        throw eng::InvalidOperationException(std::string("NoticeStateController: ") + operation +
                                             " without a state machine (Init first)");
    return *machine_;
}

void NoticeStateController::Show(const std::string& messageKey) {
    // The machine is fetched before the key is stored, so a Show that throws leaves the old key.
    // The key is stored before the state change because ShowNotice reads it on entry.
    StateMachine<std::int32_t>& machine = Machine("Show");
    messageKey_ = messageKey;
    machine.ChangeState(kShown);
}

void NoticeStateController::Close() {
    Machine("Close").ChangeState(kClosing);
}

void NoticeStateController::Update() {
    if (machine_ != nullptr)
        machine_->Update();
}

bool NoticeStateController::IsActive() const {
    return CurrentState() != kIdle;
}

std::int32_t NoticeStateController::CurrentState() const {
    return machine_ != nullptr ? machine_->CurrentKey() : kIdle;
}

void NoticeStateController::Dispose() {
    if (machine_ == nullptr)
        return;
    machine_->ClearStates();
    machine_.reset();
}

void NoticeStateController::ShowNotice() {
    BannerOverlayHost& window = BannerOverlayHost::Instance();
    window.SetText(messageKey_);
    window.Show();
}

void NoticeStateController::HideNotice() {
    BannerOverlayHost::Instance().Hide();
    // Runs inside the entry action of kClosing, so closing needs no later Update to reach idle.
    Machine("HideNotice").ChangeState(kIdle);
}

}  // namespace game
