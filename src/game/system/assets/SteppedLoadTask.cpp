/*
 * Drives a task's steps from a coroutine on the owner, one pass per loop turn, until none remain.
 * Start, Close and the routine share the step list, the position in it and the state; the routine
 * reaches them through a weak pointer, so it does not keep the task alive.
 */
#include "game/system/assets/SteppedLoadTask.h"

#include "engine/core/Errors.h"
#include "engine/core/MonoBehaviour.h"

namespace game {

bool SteppedLoadTask::Start(eng::MonoBehaviour* owner) {
    // Only an idle task starts, so a finished one cannot be run again.
    if (!eng::Alive(owner) || state_ != kIdle)
        return false;
    // Set first: the routine's first pass runs inside StartCoroutine and may finish the task there.
    state_ = kRunning;
    routine_ = owner->StartCoroutine(StepRoutine(weak_from_this()));
    if (!routine_) {
        state_ = kIdle;
        return false;
    }
    return true;
}

void SteppedLoadTask::Close(eng::MonoBehaviour* owner) {
    steps_.clear();
    nextStep_ = 0;
    OnRelease();
    if (!IsDone() && routine_ && eng::Alive(owner))
        owner->StopCoroutine(routine_);
    routine_ = eng::Coroutine();
}

eng::Routine SteppedLoadTask::StepRoutine(std::weak_ptr<SteppedLoadTask> task) {
    while (true) {
        std::int32_t result = kStepAgain;
        bool finished = false;
        {
            // Not held across a yield: a closed or dropped task simply ends the routine.
            const std::shared_ptr<SteppedLoadTask> self = task.lock();
            if (!self)
                co_return;
            if (self->nextStep_ >= self->steps_.size()) {
                self->steps_.clear();
                self->nextStep_ = 0;
                // Set before the completion runs, so a Close made from there sees a done task and
                // does not stop the routine it is running in.
                self->state_ = kDone;
                self->OnCompleted();
                finished = true;
            } else {
                // Copied so the function survives its own call even if the step closes the task or
                // adds steps, either of which changes the vector.
                const Step step = self->steps_[self->nextStep_];
                if (!step)
                    throw eng::InvalidOperationException("SteppedLoadTask: the load of '" +
                                                         self->GetAddress() + "' has a missing step");
                result = step();
                if (result != kStepAgain)
                    ++self->nextStep_;
            }
        }
        if (finished) {
            co_yield nullptr;
            co_return;
        }
        // With steps answering 0, 1, 0, the first two run in one frame, and the third and the
        // completion in the next.
        if (result != kStepDone)
            co_yield nullptr;
    }
}

}  // namespace game
