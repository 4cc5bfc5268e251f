/*
 * Runs a list of steps one at a time: in stepState 0 Update calls the step's Start, in state 1 its
 * Update, and NextCommand moves on to the next step. While a wait or blocked time runs, or the
 * actor has a post, the step is not called at all, so its own delay stands still too. Init and
 * Dispose belong together, because Init overwrites the movement kind in the record and Dispose
 * puts it back.
 */
#include "game/field/movement/CommandSequenceBehaviour.h"

#include <string>

#include "game/core/log/Log.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/movement/ActorRoutineException.h"
#include "game/field/movement/ActorRoutineStep.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/field/render/WalkerData.h"

namespace game {

namespace {

constexpr std::int32_t kMoveToTileKind = 1;
constexpr std::int32_t kJumpKind = 7;

}  // namespace

void CommandSequenceBehaviour::Init(FieldActor* actor, FieldMapServices* mapServices,
                                    FieldObjectServices* objectServices,
                                    std::vector<std::shared_ptr<ActorRoutineStep>> routineSteps, bool loop) {
    FieldMoveBehaviour::Init(actor, mapServices, objectServices);
    WalkerData* record = Record();
    // The kind must be saved before the next line overwrites it, or Dispose would have nothing to
    // restore.
    savedKind = record->movementKind;
    record->movementKind = kSequenceKind;
    for (const std::shared_ptr<ActorRoutineStep>& step : routineSteps) {
        if (step == nullptr)
            continue;
        // The steps are shared objects that may have run before, so their waited time goes back to
        // 0.
        step->Reset();
        if ((step->kind == kMoveToTileKind || step->kind == kJumpKind) && mapServices != nullptr)
            step->Prepare(*mapServices);
    }
    steps = std::move(routineSteps);
    currentStep = steps.empty() ? nullptr : steps[static_cast<std::size_t>(stepIndex)];
    loops = loop;
    actor->FadeIn(0.0f);
}

void CommandSequenceBehaviour::Update(FieldActor* player) {
    FieldMoveBehaviour::Update(player);
    if (waitTimer > 0.0f || blockedTime > 0.0f || !HasNoPost())
        return;
    if (DropPathWhileHeld())
        return;
    if (currentStep == nullptr)
        return;
    try {
        if (stepState == 0) {
            // Even when Start answers true, the step's first Update comes on a later call, never
            // in the same one.
            if (currentStep->Start(actor_))
                stepState = 1;
            return;
        }
        if (stepState == 1 && currentStep->Update(actor_)) {
            // The finished step is replaced before the state returns to 0, so the next call starts
            // the new step.
            NextCommand();
            stepState = 0;
        }
    } catch (const ActorRoutineException& e) {
        Log::Instance().WriteWarning(LogLevel::General, std::string("An actor routine stopped: ") + e.what());
        active = false;
    }
}

void CommandSequenceBehaviour::NextCommand() {
    const auto n = static_cast<std::int32_t>(steps.size());
    ++stepIndex;
    // With 3 steps, index 3 wraps to 0 when looping; otherwise the current step becomes null and
    // Update has nothing more to play. A looping list of one step starts itself again.
    if (n > 0 && (stepIndex < n || (stepIndex == n && loops))) {
        stepIndex %= n;
        currentStep = steps[static_cast<std::size_t>(stepIndex)];
        // A step played again in a loop has to wait its full delay again.
        if (currentStep != nullptr)
            currentStep->Reset();
    } else {
        currentStep = nullptr;
    }
}

bool CommandSequenceBehaviour::IsCurrentStepMove() const {
    return currentStep != nullptr && currentStep->kind == kMoveToTileKind;
}

void CommandSequenceBehaviour::OnBlocked(FieldActor& other, const eng::Vector3& position) {
    if (currentStep != nullptr) {
        // A running step that does not move the actor ignores blocks.
        if (stepState == 1 && !IsCurrentStepMove())
            return;
        if (actor_->IsStepping())
            return;
        if (HasNoPost() && IsCurrentStepMove()) {
            const eng::Vector3 at = actor_->transform()->position();
            const eng::Vector2 d = actor_->GetRecentDirection();
            // One tile ahead in the recent direction: from (8,8) with direction (1,0) this is
            // (24,8).
            const eng::Vector3 ahead = at + eng::Vector3{d.x, d.y, 0.0f} * 16.0f;
            // The swap is considered only if the block was reported at the actor's own spot and
            // the other actor stands on the tile ahead; other cases go to the base class.
            if (SameXY(position, at) && SameXY(other.transform()->position(), ahead)) {
                if (CanGiveWay())
                    SwapWith(other);
                else
                    AccumulateBlockedTime();
                return;
            }
        }
    }
    FieldMoveBehaviour::OnBlocked(other, position);
}

void CommandSequenceBehaviour::Dispose() {
    steps.clear();
    currentStep = nullptr;
    if (WalkerData* record = Record(); record != nullptr)
        record->movementKind = savedKind;
    FieldMoveBehaviour::Dispose();
}

}  // namespace game
