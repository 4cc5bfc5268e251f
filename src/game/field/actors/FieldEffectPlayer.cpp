/*
 * Steps one effect through a state machine whose callbacks do the work, one Update at a time. Play
 * enters state 1, whose update starts the effect and moves on to 2; there it waits until SetTarget
 * has supplied a target. States 3 and 4 poll the effect and then the target, and leaving 5 runs
 * Finish, which lets go of both. ShowEffect is no part of that chain: the owner's side calls it
 * while the player waits in state 2.
 */
#include "game/field/actors/FieldEffectPlayer.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/FieldEffect.h"

namespace game {

FieldEffectPlayer::FieldEffectPlayer() : stateMachine_(std::make_unique<StateMachine<std::int32_t>>()) {
    StateMachine<std::int32_t>& machine = *stateMachine_;
    // Callbacks are given in the order enter, update, exit. State 0 has none, so updating an idle
    // player does nothing.
    machine.AddState(0);
    machine.AddState(
        1, [] { SetEffectLayerVisible(false); }, [this] { StartEffect(); });
    machine.AddState(2, nullptr, [this] {
        if (target_ != nullptr)
            Machine().ChangeState(3);
    });
    machine.AddState(
        3,
        [this] {
            if (owner_ != nullptr)
                owner_->OnEffectReady();
        },
        [this] {
            // Without an effect the machine stays in 3, just as it stays in 4 without a target;
            // Abandon is the way out of both.
            if (FieldEffect* effect = effect_.get(); effect != nullptr && effect->IsDone(target_))
                Machine().ChangeState(4);
        });
    machine.AddState(
        4,
        [this] {
            if (target_ != nullptr)
                target_->Start();
        },
        [this] {
            if (target_ != nullptr && target_->IsDone())
                Machine().ChangeState(5);
        });
    machine.AddState(
        5, [] { SetEffectLayerVisible(true); }, [this] { Machine().ChangeState(0); }, [this] { Finish(); });
}

StateMachine<std::int32_t>& FieldEffectPlayer::Machine() {
    if (stateMachine_ == nullptr)
        throw eng::NullReferenceException("FieldEffectPlayer: the player was released");
    return *stateMachine_;
}

void FieldEffectPlayer::Play(FieldEffect* effect) {
    effect_ = effect;
    if (effect != nullptr) {
        effect->Setup(effect->gameObject());
        effect->SetActive(false);
        // Only the flag changes, not the state, so IsIdle can answer true while GetState is still
        // above 0.
        effect->completionAction = [this] { idle_ = true; };
    }
    Machine().ChangeState(1);
}

void FieldEffectPlayer::Update() {
    Machine().Update();
}

bool FieldEffectPlayer::IsWaitingToShow() const {
    return GetState() == 2;
}

std::int32_t FieldEffectPlayer::GetState() const {
    // A released player reads as state 0, whereas Play and Update throw through Machine.
    return stateMachine_ != nullptr ? stateMachine_->CurrentKey() : 0;
}

void FieldEffectPlayer::ForwardValues(float first, float second) {
    if (FieldEffect* effect = effect_.get())
        effect->SetValues(first, second);
}

void FieldEffectPlayer::ShowEffect() {
    if (FieldEffect* effect = effect_.get())
        effect->SetActive(true);
    if (owner_ != nullptr)
        owner_->OnEffectShown();
}

void FieldEffectPlayer::StartEffect() {
    idle_ = false;
    if (FieldEffect* effect = effect_.get())
        effect->Show();
    Machine().ChangeState(2);
}

void FieldEffectPlayer::Finish() {
    // State 5 has already done this on entry, but Abandon can arrive from a state where the bit is
    // still cleared. Setting a set bit changes nothing.
    SetEffectLayerVisible(true);
    if (owner_ != nullptr)
        owner_->OnEffectFinished();
    if (target_ != nullptr)
        target_->Finish();
    // A target left here would let the next effect pass straight through state 2 without waiting
    // for its own.
    target_ = nullptr;
    if (FieldEffect* effect = effect_.get())
        effect->Release();
    effect_ = nullptr;
    // An effect that never called its completion does not keep the player busy once it has ended.
    idle_ = true;
}

bool FieldEffectPlayer::Abandon() {
    // The flag alone is not enough: it is still true between Play and the first update, and again
    // after the effect's completion action.
    if (stateMachine_ == nullptr || (idle_ && GetState() == 0 && effect_ == nullptr))
        return false;
    // State 5's exit is the finish: leaving it runs it once; from any other state it runs here first.
    if (GetState() != 5)
        Finish();
    Machine().ChangeState(0);
    return true;
}

void FieldEffectPlayer::Release() {
    if (stateMachine_ != nullptr)
        stateMachine_->Stop();
    stateMachine_.reset();
    target_ = nullptr;
    owner_ = nullptr;
}

void FieldEffectPlayer::SetEffectLayerVisible(bool visible) {
    if (!CameraManager::HasInstance())
        return;
    eng::Camera* camera = CameraManager::Instance()->GetCamera(kEffectCameraEntry).get();
    if (camera == nullptr)
        return;
    // A mask of 0x4007 becomes 0x0007 when hidden and 0x4007 again when shown; the other layers
    // keep their bits.
    camera->cullingMask =
        visible ? (camera->cullingMask | kEffectLayerBit) : (camera->cullingMask & ~kEffectLayerBit);
}

}  // namespace game
