#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

// One routine stepped by the game's own job runner rather than by the engine's coroutine scheduler, with its
// state: idle (no routine yet), running (stepped once per frame), paused, or finished (dropped by the runner
// at its next update). Only Finish ends a job: a routine that runs out of steps ends by finishing its own
// job, and until then the runner keeps stepping it, which does nothing once it is exhausted.
class SteppedJob {
public:
    enum State : std::int32_t { kIdle = 0, kRunning = 1, kPaused = 2, kFinished = 3 };

    SteppedJob() = default;
    explicit SteppedJob(eng::EnumeratorPtr routine) { Start(std::move(routine)); }

    void Start(eng::EnumeratorPtr routine) {
        routine_ = std::move(routine);
        state_ = kRunning;
    }
    void Pause() { state_ = kPaused; }
    void Finish() { state_ = kFinished; }
    bool IsRunning() const { return state_ == kRunning; }
    State GetState() const { return state_; }

    // Whether the routine is this job's (the same object).
    bool Owns(const eng::IEnumerator* routine) const {
        return routine != nullptr && routine_.get() == routine;
    }
    // Advances the routine by one step (its answer is not used); nothing without a routine.
    void Step() {
        if (routine_ != nullptr)
            routine_->MoveNext();
    }
    // The routine's own text form; the empty text without one.
    std::string Describe() const { return routine_ != nullptr ? routine_->Describe() : std::string(); }

    const eng::EnumeratorPtr& GetRoutine() const { return routine_; }
    void ClearRoutine() { routine_ = nullptr; }

private:
    eng::EnumeratorPtr routine_;
    State state_ = kIdle;
};

}  // namespace game
