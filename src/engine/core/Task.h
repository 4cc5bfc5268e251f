#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class Task;
template <class T>
class TaskCompletionSource;
class ThreadPool;

namespace detail {

[[noreturn]] void ThrowTaskHasNoState();
[[noreturn]] void ThrowTaskNotCompleted();
[[noreturn]] void ThrowTaskAlreadyCompleted();
[[noreturn]] void ThrowNullTaskException();

// A mark of the calling thread, unique among the threads running at the same time.
const void* CurrentThreadMark();

// Marks the promise types whose coroutines may await a task: their frames own themselves (they start
// at once and free themselves when they end), so a suspended one can be handed to the awaited task.
// An engine Routine is stepped by the scheduler instead and must wait with WaitUntil.
struct AwaitingPromise {};

// The completion shared by a task, its producer and its awaiters. Any thread may complete it or read it.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() = default;

    bool IsCompleted() const;
    bool IsFaulted() const;
    // The fault, or null while pending or after a success.
    std::exception_ptr Exception() const;

    bool TrySetException(std::exception_ptr error);

    // Continuations run once, on the thread that completes the state, and must not throw.
    // TryAddContinuation answers false (dropping fn) when the state has already completed;
    // AddOrRunContinuation then runs fn at once on the calling thread.
    bool TryAddContinuation(std::function<void()> fn);
    void AddOrRunContinuation(std::function<void()> fn);

    // The producer is gone without completing the state: it never will. Its continuations are dropped,
    // which frees the coroutines waiting for it instead of keeping them suspended for ever.
    void Abandon();

    // Set before the state is shared: awaiters of such a task always resume at the next main-thread
    // drain, also when it completed before they awaited it (work handed to the thread pool).
    bool resumesAwaitersLater = false;
    // Set before the state is shared, for work handed to the thread pool: the mark of the thread that
    // handed it off (CurrentThreadMark). That thread never sees the work running: every question it asks
    // the state first waits for the engine's workers, so it sees what it would had the work run inline.
    const void* submitter = nullptr;

protected:
    // On the submitting thread, waits for the engine's workers while the state is pending.
    void SettleForSubmitter() const;

    template <class Store>
    bool TryComplete(Store&& store) {
        std::vector<std::function<void()>> continuations;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (completed_)
                return false;
            store();
            completed_ = true;
            continuations.swap(continuations_);
        }
        for (auto& fn : continuations)
            fn();
        return true;
    }
    // Throws unless the state completed successfully: the fault itself, or InvalidOperationException
    // while pending (waiting here would block the thread that has to complete it).
    void ThrowUnlessSucceeded() const;

private:
    mutable std::mutex mutex_;
    bool completed_ = false;
    std::exception_ptr error_;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        return TryComplete([&] { value_.emplace(std::forward<U>(value)); });
    }
    // The value is written once, before the completion is published, and never again.
    const T& Value() const {
        ThrowUnlessSucceeded();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        return TryComplete([] {});
    }
    void Value() const { ThrowUnlessSucceeded(); }
};

// Parks the awaiting coroutine until the state completes; it then resumes at the next main-thread drain.
// Answers false (continue at once) when the state completed already and may be continued inline. The
// awaiter of work handed to the thread pool takes its place in the main-thread queue when it awaits.
bool SuspendUntilCompleted(std::shared_ptr<TaskStateBase> state, std::coroutine_handle<> awaiting);

template <class T>
struct ResultRefOf {
    using type = const T&;
};
template <>
struct ResultRefOf<void> {
    using type = void;
};

// Logs an exception that left a fire-and-forget coroutine.
void ReportEscapedException(std::exception_ptr error) noexcept;

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    bool await_ready() const { return !state_->resumesAwaitersLater && state_->IsCompleted(); }
    template <class P>
    requires std::derived_from<P, AwaitingPromise>
    bool await_suspend(std::coroutine_handle<P> awaiting) { return SuspendUntilCompleted(state_, awaiting); }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            state_->Value();
        } else {
            return state_->Value();
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromiseBase : public AwaitingPromise {
public:
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
    // A frame destroyed before it returned (its awaited task was abandoned) abandons its own task.
    ~TaskPromiseBase() { state_->Abandon(); }

    Task<T> get_return_object() { return Task<T>(state_); }
    // Starts at once on the calling thread and frees its frame when it ends.
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state_->TrySetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    template <class U = T>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) { this->state_->TrySetResult(std::forward<U>(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { state_->TrySetResult(); }
};

}  // namespace detail

// The result of work that completes later: a producer (a TaskCompletionSource, a task-returning coroutine
// or the thread pool) completes it once with a value or a fault. Copies share one completion.
//
// `co_await task` inside a task-returning coroutine or an AsyncRoutine: a task that has completed
// continues at once; otherwise the coroutine resumes on the main thread at the next drain of the engine's
// MainThreadContext (the next frame's coroutine phase), whichever thread completed the task. A fault is
// rethrown at the co_await. Declaring a function `Task<T> F() { ... co_return value; }` makes it a
// coroutine that starts at once on the calling thread and completes its task when it returns.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ResultRef = typename detail::ResultRefOf<T>::type;

    // An empty task, with no producer; asking it anything throws InvalidOperationException.
    Task() = default;

    bool valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsFaulted() const { return State().IsFaulted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    // The fault, or null while pending or after a success.
    std::exception_ptr Exception() const { return State().Exception(); }

    // The value; rethrows the fault. Throws InvalidOperationException while pending: nothing here blocks
    // for a producer that may need this very thread (the thread that started a thread-pool job waits for it).
    ResultRef Result() const& { return State().Value(); }
    // A temporary task answers a copy, which outlives it.
    T Result() const&& {
        if constexpr (std::is_void_v<T>) {
            State().Value();
        } else {
            return State().Value();
        }
    }

    // Runs fn(antecedent) when this task completes, on the completing thread (at once when it has
    // completed already), and answers the task of fn's result; fn's exception faults that task.
    // To continue on the main thread, co_await instead.
    template <class F>
    auto ContinueWith(F fn) const -> Task<std::remove_cvref_t<std::invoke_result_t<F&, const Task<T>&>>> {
        using R = std::remove_cvref_t<std::invoke_result_t<F&, const Task<T>&>>;
        TaskCompletionSource<R> next;
        Task<R> result = next.task();
        State().AddOrRunContinuation([fn = std::move(fn), next, antecedent = *this]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn(antecedent);
                    next.SetResult();
                } else {
                    next.SetResult(fn(antecedent));
                }
            } catch (...) {
                next.SetException(std::current_exception());
            }
        });
        return result;
    }

    detail::TaskAwaiter<T> operator co_await() const {
        State();
        return detail::TaskAwaiter<T>(state_);
    }

    template <class U>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) static Task FromResult(U&& value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::forward<U>(value));
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        if (!error)
            detail::ThrowNullTaskException();
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }

    // Copies of one task are equal.
    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

private:
    template <class>
    friend class Task;
    friend class TaskCompletionSource<T>;
    friend class detail::TaskPromiseBase<T>;
    friend class ThreadPool;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    detail::TaskState<T>& State() const {
        if (!state_)
            detail::ThrowTaskHasNoState();
        return *state_;
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

// The producer side of a task. Copies share one producer; when the last copy is gone without completing
// the task, the task is abandoned (see TaskStateBase::Abandon).
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

    Task<T> task() const { return Task<T>(producer_->state); }

    // Set* throw InvalidOperationException when the task has completed already; TrySet* answer false.
    template <class U>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value)))
            detail::ThrowTaskAlreadyCompleted();
    }
    void SetResult() requires std::is_void_v<T> {
        if (!TrySetResult())
            detail::ThrowTaskAlreadyCompleted();
    }
    template <class U>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) bool TrySetResult(U&& value) {
        return producer_->state->TrySetResult(std::forward<U>(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return producer_->state->TrySetResult(); }

    // A null exception is an ArgumentNullException.
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error)))
            detail::ThrowTaskAlreadyCompleted();
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error)
            detail::ThrowNullTaskException();
        return producer_->state->TrySetException(std::move(error));
    }
    template <class E>
    requires std::derived_from<std::remove_cvref_t<E>, std::exception>
    void SetException(E&& error) { SetException(std::make_exception_ptr(std::forward<E>(error))); }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->Abandon(); }
    };
    std::shared_ptr<Producer> producer_;
};

// A fire-and-forget coroutine: `AsyncRoutine Load() { ... co_await task; ... }` starts at once on the
// calling thread and runs until its first wait; nobody awaits it. An exception that leaves it is logged
// as an exception entry on the engine console.
class AsyncRoutine {
public:
    struct promise_type : detail::AwaitingPromise {
        AsyncRoutine get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { detail::ReportEscapedException(std::current_exception()); }
    };
};

}  // namespace eng
