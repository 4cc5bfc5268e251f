#include "engine/core/Task.h"

#include <cstdio>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/MainThreadContext.h"
#include "engine/core/ThreadPool.h"

namespace eng {

namespace detail {

void ThrowTaskHasNoState() {
    throw InvalidOperationException("The task is empty: no producer will complete it");
}

void ThrowTaskNotCompleted() {
    throw InvalidOperationException("The task has not completed yet; await it instead of reading its result");
}

void ThrowTaskAlreadyCompleted() {
    throw InvalidOperationException("The task has already completed; it cannot be completed again");
}

void ThrowNullTaskException() {
    throw ArgumentNullException("A task cannot fault with a null exception (error)");
}

const void* CurrentThreadMark() {
    thread_local const char mark = 0;
    return &mark;
}

void TaskStateBase::SettleForSubmitter() const {
    if (submitter == nullptr || submitter != CurrentThreadMark())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (completed_)
            return;
    }
    if (!WaitForWorkers(ThreadPool::kFrameWaitSeconds))
        if (Engine* engine = Engine::CurrentOrNull())
            engine->console().Add(LogType::Warning,
                                  "a worker job still runs after the wait for it; it is seen unfinished");
}

bool TaskStateBase::IsCompleted() const {
    SettleForSubmitter();
    std::lock_guard<std::mutex> lock(mutex_);
    return completed_;
}

bool TaskStateBase::IsFaulted() const {
    SettleForSubmitter();
    std::lock_guard<std::mutex> lock(mutex_);
    return completed_ && error_ != nullptr;
}

std::exception_ptr TaskStateBase::Exception() const {
    SettleForSubmitter();
    std::lock_guard<std::mutex> lock(mutex_);
    return error_;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    return TryComplete([&] { error_ = std::move(error); });
}

bool TaskStateBase::TryAddContinuation(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (completed_)
        return false;
    continuations_.push_back(std::move(fn));
    return true;
}

void TaskStateBase::AddOrRunContinuation(std::function<void()> fn) {
    SettleForSubmitter();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!completed_) {
            continuations_.push_back(std::move(fn));
            return;
        }
    }
    fn();
}

void TaskStateBase::Abandon() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (completed_)
            return;
        dropped.swap(continuations_);
    }
    // Destroyed outside the lock: freeing a waiting coroutine may abandon further tasks.
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    SettleForSubmitter();
    std::exception_ptr error;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!completed_)
            ThrowTaskNotCompleted();
        error = error_;
    }
    if (error)
        std::rethrow_exception(error);
}

namespace {

// A coroutine suspended at a co_await, owned by whatever will resume it. Destroying the token without
// resuming destroys the frame, so a coroutine whose task is abandoned, or whose resumption is still
// queued when the engine shuts down, is freed instead of leaked.
class SuspendedCoroutine {
public:
    explicit SuspendedCoroutine(std::coroutine_handle<> handle) : handle_(handle) {}
    SuspendedCoroutine(const SuspendedCoroutine&) = delete;
    SuspendedCoroutine& operator=(const SuspendedCoroutine&) = delete;
    ~SuspendedCoroutine() {
        if (handle_)
            handle_.destroy();
    }

    // Once resumed the frame owns itself again: it ends by freeing itself or parks with a new owner.
    void Resume() {
        if (std::coroutine_handle<> handle = std::exchange(handle_, {}))
            handle.resume();
    }
    void Release() { handle_ = {}; }

private:
    std::coroutine_handle<> handle_;
};

}  // namespace

bool SuspendUntilCompleted(std::shared_ptr<TaskStateBase> state, std::coroutine_handle<> awaiting) {
    // Captured here, on the awaiting (main) thread: the completing thread may be any thread.
    MainThreadContext* context = &MainThreadContext::Current();
    auto token = std::make_shared<SuspendedCoroutine>(awaiting);
    auto resumeLater = [token, context] { context->Post([token] { token->Resume(); }); };
    if (state->resumesAwaitersLater) {
        // Queued now, in the order of the awaits, and not when the job ends: awaiters of jobs that end in
        // another order on workers resume as they would had the jobs run inline. The frame's wait for the
        // workers comes before the drain, so the job has ended by then (a pending state, past that wait's
        // time limit, resumes the awaiter once it completes).
        context->Post([token, state, resumeLater] {
            if (state->IsCompleted() || !state->TryAddContinuation(resumeLater))
                token->Resume();
        });
        return true;
    }
    if (state->TryAddContinuation(resumeLater))
        return true;
    token->Release();
    return false;
}

void ReportEscapedException(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (Engine* engine = Engine::CurrentOrNull()) {
                engine->ReportException(e);
            } else {
                std::fprintf(stderr, "Exception in an asynchronous routine: %s\n", e.what());
            }
        } catch (...) {
            const Exception unknown("An exception that is not a std::exception left an asynchronous routine");
            if (Engine* engine = Engine::CurrentOrNull()) {
                engine->ReportException(unknown);
            } else {
                std::fprintf(stderr, "%s\n", unknown.what());
            }
        }
    } catch (...) {
        // Logging itself failed (out of memory): nothing is left to tell.
    }
}

}  // namespace detail

}  // namespace eng
