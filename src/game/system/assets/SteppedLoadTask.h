#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace eng {
class MonoBehaviour;
}

namespace game {

// A load in steps, run as a coroutine of its owner. Each step answers whether it is complete: kStepDone
// (the next step runs in the same frame), kStepDoneNextFrame, or kStepAgain (called again next frame).
// When no step remains the task is done: its completion runs and the routine ends on the next frame.
// Main thread only.
class SteppedLoadTask : public std::enable_shared_from_this<SteppedLoadTask> {
public:
    using Step = std::function<std::int32_t()>;

    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kRunning = 1;
    static constexpr std::int32_t kDone = 2;

    static constexpr std::int32_t kStepDone = 0;
    static constexpr std::int32_t kStepDoneNextFrame = 1;
    static constexpr std::int32_t kStepAgain = 2;

    virtual ~SteppedLoadTask() = default;

    void AddStep(Step step) { steps_.push_back(std::move(step)); }
    bool IsDone() const { return state_ == kDone; }
    std::int32_t GetState() const { return state_; }

    // Starts the step routine on the owner when the owner is alive and active and the task has not started;
    // answers whether it runs (or already finished inside the call).
    bool Start(eng::MonoBehaviour* owner);
    // Drops the steps and releases what the task holds; a task not yet done has its routine stopped.
    void Close(eng::MonoBehaviour* owner);

    virtual const std::string& GetAddress() const = 0;
    // The loaded object; null for a load that failed or has no object (a scene).
    virtual eng::Object* GetResult() const = 0;
    // Why the load failed; empty when it did not.
    virtual std::string GetError() const = 0;

protected:
    SteppedLoadTask() = default;
    virtual void OnCompleted() {}
    virtual void OnRelease() {}

private:
    static eng::Routine StepRoutine(std::weak_ptr<SteppedLoadTask> task);

    std::vector<Step> steps_;
    std::size_t nextStep_ = 0;
    std::int32_t state_ = kIdle;
    eng::Coroutine routine_;
};

}  // namespace game
