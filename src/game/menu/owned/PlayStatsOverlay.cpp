/*
 * Runs the statistics overlay as a state machine with a closed and an open state. Init builds the
 * machine and must come before Tick has any effect; Open and Close switch the object and the state
 * together. Each Tick updates the current state, then moves the machine to the requested state if
 * the two differ.
 */
#include "game/menu/owned/PlayStatsOverlay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PlayRecordRow.h"

namespace game {

void PlayStatsOverlay::Init() {
    if (keyGuide)
        keyGuide->Clear();
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kClosed);
    states_->AddState(
        kOpen, [this] { ShowGuide(); }, [this] { UpdateOpen(); });
    for (const eng::Ref<PlayRecordRow>& row : rows)
        if (row)
            row->Clear();
}

void PlayStatsOverlay::ChangeTo(std::int32_t state) {
    // The request is kept even without a machine, so that Tick can apply it once Init has built
    // one.
    requestedState_ = state;
    if (states_)
        states_->ChangeState(state);
}

void PlayStatsOverlay::Open() {
    isOpen_ = true;
    UiExtensions::SetObjectActive(gameObject(), true);
    ChangeTo(kOpen);
    for (const eng::Ref<PlayRecordRow>& row : rows)
        if (row) {
            row->Clear();
            row->Refresh();
        }
    // Every Open puts the default handler back, so a host that wants its own must set it after
    // opening.
    onClose_ = [this] { Close(); };
}

void PlayStatsOverlay::Close() {
    isOpen_ = false;
    UiExtensions::SetObjectActive(gameObject(), false);
    ChangeTo(kClosed);
}

void PlayStatsOverlay::Tick() {
    if (!states_)
        return;
    states_->Update();
    // This carries out a request made through SetRequestedState, which by itself only stores the
    // value.
    if (states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void PlayStatsOverlay::ShowGuide() {
    if (keyGuide)
        keyGuide->SetEntries({MessageRequest(MessageKeys::At(MessageKeys::Back), 0, {&InputAction::Cancel})});
}

void PlayStatsOverlay::UpdateOpen() {
    // Only once the screen shows again after its fade: a cancel during the fade waits for a later frame.
    if (!UiFader::HasInstance() || !UiFader::Instance()->IsRevealedAfterFade())
        return;
    if (!InputManager::HasInstance() || !InputManager::Instance()->IsInput(InputAction::Cancel))
        return;
    PlaySe(kCancelSound);
    if (onClose_) {
        // The handler is copied first because it may replace onClose_ while it runs, which would
        // destroy the function being executed.
        const std::function<void()> close = onClose_;
        close();
    }
    // The default handler has already asked for this state; a handler set by the host may not
    // have.
    ChangeTo(kClosed);
}

void PlayStatsOverlay::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
