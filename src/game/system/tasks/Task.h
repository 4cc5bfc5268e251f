#pragma once

#include <cstdint>

#include "game/system/tasks/ITask.h"

namespace game {

// The common base of the task kinds: a state that Start moves to started and the kind moves to done.
// Not to be confused with eng::Task<T>, the result of asynchronous work.
class Task : public ITask {
public:
    static constexpr std::int32_t kCreated = 0;
    static constexpr std::int32_t kStarted = 1;
    static constexpr std::int32_t kDone = 3;

    void Start() override { state_ = kStarted; }
    void Update() override {}
    void End() override {}
    bool IsDone() const override { return state_ == kDone; }

    std::int32_t GetState() const { return state_; }
    void SetState(std::int32_t value) { state_ = value; }

protected:
    bool IsRunning() const { return state_ == kStarted; }

private:
    std::int32_t state_ = kCreated;
};

}  // namespace game
