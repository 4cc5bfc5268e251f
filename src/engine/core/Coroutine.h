#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace eng {

class IEnumerator;
class AsyncOperation;
class MonoBehaviour;
struct CoroutineState;

using EnumeratorPtr = std::shared_ptr<IEnumerator>;

// Waits a coroutine can yield. Each is resumed by the frame loop's coroutine phase unless noted.
struct WaitForSeconds {
    float seconds = 0.0f;  // scaled time: frozen while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitForEndOfFrame {};  // resumes after this frame's destroy pass
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
// A wait of the game's own: keepWaiting() is asked each frame.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};
using CustomYieldPtr = std::shared_ptr<CustomYieldInstruction>;

// A handle on a started coroutine; empty when the start failed.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<CoroutineState> state) : state_(std::move(state)) {}
    explicit operator bool() const { return state_ != nullptr; }
    bool IsFinished() const;
    const std::shared_ptr<CoroutineState>& state() const { return state_; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<CoroutineState> state_;
};

// What a coroutine step yields. std::monostate is the engine's `null`: wait one frame.
// A boxed value also waits one frame; the value stays readable through Current().
using YieldValue = std::variant<std::monostate, std::any, WaitForSeconds, WaitForSecondsRealtime,
                                WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil, WaitWhile, CustomYieldPtr,
                                EnumeratorPtr, Coroutine, std::shared_ptr<AsyncOperation>>;

// A sequence of steps. Routine implements it with C++ coroutines; hand-written step machines implement it
// directly. The task runner steps enumerators by hand and ignores Current().
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    // Runs to the next yield; false when the sequence has ended.
    virtual bool MoveNext() = 0;
    virtual const YieldValue& Current() const = 0;
    virtual void Reset();
    // The enumerator's own text form, for messages: its type's name unless it says more.
    virtual std::string Describe() const;
};

// A C++20 coroutine that is an IEnumerator:
//   Routine Fade(Graphic* g) { co_yield nullptr; co_yield WaitForSeconds{0.3f}; co_yield Other(); }
// An exception thrown inside the body comes out of MoveNext().
class Routine final : public IEnumerator {
public:
    struct promise_type {
        // Declared so the promise is never built from the coroutine's arguments: for a member routine of a
        // copyable class the compiler would otherwise try to initialise `current` from the object.
        promise_type() = default;

        YieldValue current;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            current = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);
        template <class V>
        requires std::is_constructible_v<YieldValue, V&&> std::suspend_always yield_value(V&& v) {
            current = YieldValue(std::forward<V>(v));
            return {};
        }
        // Any other value (int, bool, ...) is boxed: one frame, value readable through Current().
        template <class V>
        requires(!std::is_constructible_v<YieldValue, V&&> &&
                 std::is_copy_constructible_v<std::decay_t<V>>) std::suspend_always yield_value(V&& v) {
            current = std::any(std::forward<V>(v));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() override;

    bool MoveNext() override;
    const YieldValue& Current() const override;
    bool Done() const { return !handle_ || handle_.done(); }

    // Moves the routine to the heap behind the enumerator interface.
    EnumeratorPtr Share() &&;

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    current = YieldValue(EnumeratorPtr(std::move(nested).Share()));
    return {};
}

template <class R>
requires std::derived_from<R, IEnumerator> EnumeratorPtr MakeEnumerator(R&& r) {
    return std::make_shared<std::decay_t<R>>(std::forward<R>(r));
}

}  // namespace eng
