#include "game/system/sound/StepSequence.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace game {

StepSequence::~StepSequence() {
    // The coroutine calls back into this object: it must not outlive it.
    if (runState == kRunning && routine && eng::Engine::CurrentOrNull() != nullptr)
        if (eng::MonoBehaviour* owner = owner_.get())
            owner->StopCoroutine(routine);
}

void StepSequence::AddStep(Step step) {
    steps.push_back(std::move(step));
}

bool StepSequence::Start(eng::MonoBehaviour* owner) {
    if (!eng::Alive(owner))
        return false;
    if (runState != kIdle)
        return true;
    owner_ = owner;
    runState = kRunning;
    routine = owner->StartCoroutine(Run());
    // An owner whose object is inactive runs nothing: the sequence may be started again later.
    if (!routine && runState == kRunning)
        runState = kIdle;
    return true;
}

void StepSequence::Stop(eng::MonoBehaviour* owner) {
    steps.clear();
    OnStopped();
    if (runState != kDone && routine && eng::Alive(owner))
        owner->StopCoroutine(routine);
    routine = eng::Coroutine();
}

eng::Routine StepSequence::Run() {
    auto remaining = static_cast<std::int64_t>(steps.size());
    while (true) {
        if (remaining < 1) {
            steps.clear();
            runState = kDone;
            OnFinished();
            co_yield nullptr;
            co_return;
        }
        auto index = static_cast<std::int64_t>(steps.size()) - remaining;
        if (index < 0)
            index = static_cast<std::int64_t>(steps.size());
        while (true) {
            if (index >= static_cast<std::int64_t>(steps.size())) {
                co_yield nullptr;
                break;
            }
            // A copy: the step may stop the sequence, which drops the list it lives in.
            const Step step = steps[static_cast<std::size_t>(index)];
            if (!step)
                throw eng::InvalidOperationException("StepSequence: a step of the sequence is missing");
            const std::int32_t result = step();
            if (result == kNext) {
                --remaining;
                ++index;
                continue;
            }
            if (result == kNextFrame) {
                --remaining;
                ++index;
                co_yield nullptr;
                continue;
            }
            co_yield nullptr;
            break;
        }
    }
}

}  // namespace game
