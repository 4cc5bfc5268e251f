/*
 * Runs the record panel through an open flag, the component's active state and a two-state
 * machine, which Open and Close move together. Both request their state through ChangeTo, and Tick
 * enters a request the machine has not reached yet. The close button runs a replaceable action,
 * which Open sets to Close and Close drops again. Initialize, run from Start, builds the machine
 * that Tick needs.
 */
#include "game/menu/popups/RecordListPopup.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PlayRecordRow.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void RecordListPopup::Initialize() {
    RefreshCloseCaption();
    BuildStates();
    for (const eng::Ref<PlayRecordRow>& row : rows)
        if (row)
            row->Clear();
    if (closeButton) {
        const eng::Ref<RecordListPopup> self(this);
        LabeledButton::BindClick(closeButton->button.get(), [self] {
            if (self)
                self->OnCloseButton();
        });
    }
}

void RecordListPopup::BuildStates() {
    // The two states only mark open and closed: what opening and closing do is in Open and Close.
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kClosed, [] {});
    states_->AddState(
        kOpen, [] {}, [] {});
}

void RecordListPopup::ChangeTo(std::int32_t state) {
    // The request is kept even while there is no machine, so that Tick can apply it later.
    requestedState_ = state;
    if (states_)
        states_->ChangeState(state);
}

void RecordListPopup::Open() {
    open_ = true;
    UiExtensions::SetComponentActive(this, true);
    ChangeTo(kOpen);
    for (const eng::Ref<PlayRecordRow>& row : rows)
        if (row) {
            row->Clear();
            row->Refresh();
        }
    const eng::Ref<RecordListPopup> self(this);
    closeAction_ = [self] {
        if (self)
            self->Close();
    };
}

void RecordListPopup::Close() {
    open_ = false;
    UiExtensions::SetComponentActive(this, false);
    closeAction_ = nullptr;
    ChangeTo(kClosed);
}

void RecordListPopup::Tick() {
    if (!states_)
        return;
    states_->Update();
    if (states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void RecordListPopup::OnCloseButton() {
    PlaySe(kCancelSound);
    if (closeAction_) {
        // Run from a copy because the default action calls Close, which empties closeAction_ while
        // the function is still running.
        const std::function<void()> action = closeAction_;
        action();
    }
    // An owner's action need not call Close, so the closed state is requested here too; the open
    // flag and the active component are left to the action.
    ChangeTo(kClosed);
}

void RecordListPopup::RefreshCloseCaption() {
    if (closeButton && closeButton->button)
        UiViewUtil::SetTextByKeyFormatted(closeButton->label.get(), MessageKeys::At(MessageKeys::GuideClose));
}

void RecordListPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
