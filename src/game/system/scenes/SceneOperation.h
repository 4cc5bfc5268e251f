#pragma once

#include <cstdint>

#include "engine/core/Coroutine.h"

namespace game {

// One routine handed to the operation runner, with its state: created (no routine yet), running (advanced
// by the runner once per frame), paused, or finished (dropped by the runner on its next update).
class SceneOperation {
public:
    enum State : std::int32_t { kCreated = 0, kRunning = 1, kPaused = 2, kFinished = 3 };

    void Start(eng::EnumeratorPtr routine) {
        routine_ = std::move(routine);
        state_ = kRunning;
    }
    void Pause() { state_ = kPaused; }
    void Finish() { state_ = kFinished; }
    bool IsRunning() const { return state_ == kRunning; }
    State GetState() const { return state_; }

    const eng::EnumeratorPtr& GetRoutine() const { return routine_; }
    void ClearRoutine() { routine_ = nullptr; }

private:
    eng::EnumeratorPtr routine_;
    State state_ = kCreated;
};

}  // namespace game
