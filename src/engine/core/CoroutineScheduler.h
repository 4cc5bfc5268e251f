#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace eng {

class MonoBehaviour;

// One running coroutine. A nested routine runs as a child state whose completion resumes its waiter in the
// same frame.
struct CoroutineState {
    enum class Wait {
        None,
        NextFrame,
        Seconds,
        Realtime,
        EndOfFrame,
        FixedUpdate,
        Until,
        While,
        Custom,
        Other,
        Async
    };

    MonoBehaviour* owner = nullptr;
    Ref<MonoBehaviour> ownerRef;
    EnumeratorPtr enumerator;
    Wait wait = Wait::None;
    std::int64_t parkedFrame = 0;
    double target = 0.0;
    std::function<bool()> predicate;
    CustomYieldPtr custom;
    std::shared_ptr<AsyncOperation> async;
    std::shared_ptr<CoroutineState> waitingOn;           // the coroutine this one waits for
    std::vector<std::weak_ptr<CoroutineState>> waiters;  // coroutines waiting for this one
    bool finished = false;
    bool stopped = false;
    bool running = false;  // inside its own step: a resumption then continues that step
    bool resumeRequested = false;
};

// Resumes coroutines in the frame loop's coroutine, fixed and end-of-frame phases.
class CoroutineScheduler {
public:
    Coroutine Start(MonoBehaviour* owner, EnumeratorPtr enumerator);
    void Stop(const std::shared_ptr<CoroutineState>& state);
    void StopEnumerator(MonoBehaviour* owner, const IEnumerator* enumerator);
    void StopAll(MonoBehaviour* owner);

    void ResumeFrame();       // the coroutine phase
    void ResumeFixed();       // after each fixed step
    void ResumeEndOfFrame();  // after the destroy pass
    std::size_t runningCount() const;

private:
    void Step(const std::shared_ptr<CoroutineState>& co);
    // Parks `co` on its Current(); answers true when it may continue at once (a wait already satisfied).
    bool Park(const std::shared_ptr<CoroutineState>& co);
    void Finish(const std::shared_ptr<CoroutineState>& co);
    void Fail(const std::shared_ptr<CoroutineState>& co);
    // Detaches and answers the live coroutines waiting on `co`.
    std::vector<std::shared_ptr<CoroutineState>> ReleaseWaiters(const std::shared_ptr<CoroutineState>& co);
    bool Ready(CoroutineState& co, std::int64_t frame);
    void Compact();

    std::vector<std::shared_ptr<CoroutineState>> all_;
    std::vector<std::shared_ptr<CoroutineState>> endOfFrame_;
};

}  // namespace eng
