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
// false when the time ran out. Nothing to wait for without workers. Jobs held until waited for
// (WorkerJobEnd::WhenWaitedFor) run during this wait.
bool WaitForWorkers(double seconds);
}  // namespace detail

// Work handed off the main thread. By default (tests) the job runs at once, inline on the calling thread,
// and its task is complete when Run returns. With EngineConfig::workerThreads above 0 the job runs on one
// of the engine's worker threads and its task completes there. A job touches only its own data and
// read-only data, and its results reach game state only through the main thread. It resolves no Ref (a
// Ref's lookup reads the engine's object table, which the main thread grows as it makes objects): the
// caller resolves what the job reads and hands it the plain pointer.
//
// The game sees the same whichever way the job runs and whenever a worker ends it, so nothing the game
// does depends on the machine's load:
// - the thread that handed the job off (the main thread) never sees it running: asking its task anything
//   (IsCompleted, Result, ContinueWith, ...) first waits for the engine's workers, as an inline job would
//   have ended by then;
// - awaiting the task resumes the awaiter at a main-thread drain, queued in the order the awaits came, not
//   in the order the jobs ended;
// - each frame waits for the jobs in flight before it drains the main-thread queue, so what a frame starts
//   has ended by the next frame, as inline.
// Every such wait lasts at most kFrameWaitSeconds, then warns and goes on. Jobs still queued when the
// engine shuts down are dropped (their tasks never complete); a job in flight is waited for.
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
        state->submitter = detail::CurrentThreadMark();
        if (!detail::SubmitToWorkers(run))
            run();
        return Task<R>(std::move(state));
    }
};

}  // namespace eng
