#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// A list of steps run one after another by a coroutine of an owner component. A step answers kNext (done, the
// next step runs in the same frame), kNextFrame (done, the next step runs next frame) or kAgain (not done, it
// runs again next frame; any other answer counts the same). Concrete sequences add their steps in Setup and
// call it from their constructor. The sequence must outlive its run, or be stopped first. Main thread only.
class StepSequence {
public:
    using Step = std::function<std::int32_t()>;

    static constexpr std::int32_t kNext = 0;
    static constexpr std::int32_t kNextFrame = 1;
    static constexpr std::int32_t kAgain = 2;

    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kRunning = 1;
    static constexpr std::int32_t kDone = 2;

    virtual ~StepSequence();
    StepSequence(const StepSequence&) = delete;
    StepSequence& operator=(const StepSequence&) = delete;

    void AddStep(Step step);
    // Starts the coroutine on the owner when there is an owner and the sequence has not started; answers
    // whether there is an owner. Its first resume runs inside this call.
    bool Start(eng::MonoBehaviour* owner);
    // Drops the steps and stops the coroutine unless it is done; a stopped sequence never reports done.
    void Stop(eng::MonoBehaviour* owner);
    bool IsDone() const { return runState == kDone; }

    std::vector<Step> steps;
    std::int32_t runState = kIdle;
    eng::Coroutine routine;

protected:
    StepSequence() = default;
    virtual void Setup() = 0;
    // Once, when every step is done.
    virtual void OnFinished() = 0;
    // When Stop is called.
    virtual void OnStopped() = 0;

private:
    eng::Routine Run();

    eng::Ref<eng::MonoBehaviour> owner_;
};

}  // namespace game
