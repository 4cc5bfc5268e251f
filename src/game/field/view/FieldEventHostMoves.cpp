// The field event host's move sequencer: made over the host's collaborators, handed the host's move
// requests, asked whether a move is busy, and disposed with the host.
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMoveSequencer.h"
#include "game/system/sound/SoundManager.h"

namespace game {

// The old sequencer is disposed first, so the host never holds two. Without a factory
// moveSequencer_ stays null, and the move requests below are then dropped silently.
void FieldEventHost::CreateMoveSequencer() {
    DisposeMoveSequencer();
    // The callback captures the host, so the sequencer must not call it after the host is gone.
    if (routines.createMoveSequencer)
        moveSequencer_ =
            routines.createMoveSequencer(sceneHost_, mapQueries_, mapContext_, [this] { ReturnToWalk(); });
}

// May be called with no sequencer or twice in a row, since the pointer is null after the first
// call.
void FieldEventHost::DisposeMoveSequencer() {
    if (moveSequencer_ != nullptr)
        moveSequencer_->Dispose();
    moveSequencer_ = nullptr;
}

// No sequencer counts as not busy, so a host without one never blocks its callers on a move.
bool FieldEventHost::IsMoveBusy() const {
    return moveSequencer_ != nullptr && moveSequencer_->IsBusy();
}

// The value goes to the present sequencer and is not kept by the host, so it has to be set again
// after CreateMoveSequencer.
void FieldEventHost::SetMoveValue(std::function<void()> value) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->SetValue(std::move(value));
}

void FieldEventHost::StartMove(std::int32_t mode) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->StartMove(mode);
}

void FieldEventHost::MoveToPoint(std::int32_t value, const eng::Vector3& position, std::int32_t secondValue,
                                 FieldActor* actor, AltitudeSequence* data) {
    // The leading false picks the sequencer's first form of this move, and MoveToPointSecond
    // passes true for the other. Both hand over ReturnToWalk as the callback, so the sequencer
    // decides when the host walks again.
    if (moveSequencer_ != nullptr)
        moveSequencer_->MoveToPoint(false, value, position, secondValue, actor, data,
                                    [this] { ReturnToWalk(); });
}

void FieldEventHost::MoveToPointSecond(std::int32_t value, const eng::Vector3& position,
                                       std::int32_t secondValue, FieldActor* actor, AltitudeSequence* data) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->MoveToPoint(true, value, position, secondValue, actor, data,
                                    [this] { ReturnToWalk(); });
}

void FieldEventHost::MoveActor(std::int32_t number, FieldActor* actor, const eng::Vector3& position) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->MoveActor(number, actor, position);
}

void FieldEventHost::SetMoveEntry(std::int32_t key, std::int32_t value) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->SetEntry(key, value);
}

void FieldEventHost::MoveByObject(const MoveRecordData& record, FieldActor* actor) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->MoveByObject(record, actor);
}

void FieldEventHost::MoveStep(std::int32_t number, std::int32_t value, const eng::Vector3& position) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->MoveStep(number, value, position);
}

void FieldEventHost::MoveWithObject(FieldActor* object, std::int32_t value) {
    if (moveSequencer_ != nullptr)
        moveSequencer_->MoveWithObject(object, value);
}

// Unlike the other requests, this one gets a task back from the sequencer and runs it on the host.
// An empty name asks for nothing.
void FieldEventHost::RunMoveSequence(const std::string& name, std::int32_t value, const eng::Vector3& extra) {
    if (name.empty() || moveSequencer_ == nullptr)
        return;
    // A null task means the sequencer has nothing to run for this name, and nothing is queued.
    if (TaskPtr task = moveSequencer_->CreateSequenceTask(name, value, extra))
        RunTask(std::move(task));
}

// Works on the sound manager directly, so it takes effect even when there is no move sequencer.
void FieldEventHost::ResetMusicAdjust() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->AdjustMusicChannel(0, 0.0f);
}

}  // namespace game
