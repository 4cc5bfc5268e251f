#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Task.h"

namespace eng {

// Work handed off the main thread. The engine runs it deterministically: the job runs at once, inline on
// the calling thread, and its task is complete when Run returns. Awaiting that task still resumes the
// awaiting coroutine at the next main-thread drain, as it would when the job finished on another thread,
// so code written against it never relies on the job finishing before the awaiter is parked.
class ThreadPool {
public:
    // fn's result completes the task; an exception from fn faults it.
    template <class F>
    static auto Run(F&& fn) -> Task<std::remove_cvref_t<std::invoke_result_t<std::decay_t<F>&>>> {
        using R = std::remove_cvref_t<std::invoke_result_t<std::decay_t<F>&>>;
        auto state = std::make_shared<detail::TaskState<R>>();
        state->resumesAwaitersLater = true;
        std::decay_t<F> job(std::forward<F>(fn));
        try {
            if constexpr (std::is_void_v<R>) {
                job();
                state->TrySetResult();
            } else {
                state->TrySetResult(job());
            }
        } catch (...) {
            state->TrySetException(std::current_exception());
        }
        return Task<R>(std::move(state));
    }
};

}  // namespace eng
