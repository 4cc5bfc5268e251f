#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Task.h"

namespace eng {

namespace detail {
// Hands the job to the running engine's worker threads; false (the job is not taken) when the engine runs
// jobs inline (EngineConfig::workerThreads 0, or no engine).
bool SubmitToWorkers(std::function<void()> job);
// Waits (at most the given real seconds) until no job of the running engine's workers is queued or running;
// false when the time ran out. Nothing to wait for without workers.
bool WaitForWorkers(double seconds);
}  // namespace detail

// Work handed off the main thread. By default (tests) the engine runs it deterministically: the job runs at
// once, inline on the calling thread, and its task is complete when Run returns. With
// EngineConfig::workerThreads above 0 the job runs on one of the engine's worker threads and its task
// completes there. Either way, awaiting the task resumes the awaiting coroutine at a main-thread drain, so
// code written against it never relies on the job finishing before the awaiter is parked, and a job's
// results reach game state only through the main thread. A job touches only its own data and read-only
// data. Each frame waits for the jobs in flight before it drains the main-thread queue (at most
// kFrameWaitSeconds, then it goes on), so what a frame starts has completed by the next frame, as inline.
// Jobs still queued when the engine shuts down are dropped (their tasks never complete); a job in flight is
// waited for.
class ThreadPool {
public:
    static constexpr double kFrameWaitSeconds = 10.0;

    // fn's result completes the task; an exception from fn faults it.
    template <class F>
    static auto Run(F&& fn) -> Task<std::remove_cvref_t<std::invoke_result_t<std::decay_t<F>&>>> {
        using R = std::remove_cvref_t<std::invoke_result_t<std::decay_t<F>&>>;
        auto state = std::make_shared<detail::TaskState<R>>();
        state->resumesAwaitersLater = true;
        auto job = std::make_shared<std::decay_t<F>>(std::forward<F>(fn));
        auto run = [state, job] {
            try {
                if constexpr (std::is_void_v<R>) {
                    (*job)();
                    state->TrySetResult();
                } else {
                    state->TrySetResult((*job)());
                }
            } catch (...) {
                state->TrySetException(std::current_exception());
            }
        };
        if (!detail::SubmitToWorkers(run))
            run();
        return Task<R>(std::move(state));
    }
};

}  // namespace eng
