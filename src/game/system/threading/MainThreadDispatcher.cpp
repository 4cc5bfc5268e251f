#include "game/system/threading/MainThreadDispatcher.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"

namespace game {

namespace {

constexpr char kObjectName[] = "MainThreadDispatcher";

struct DispatcherState {
    // Main-thread state.
    eng::Ref<MainThreadDispatcher> instance;
    std::vector<MainThreadDispatcher::StateListener> focusListeners;
    std::vector<MainThreadDispatcher::StateListener> pauseListeners;

    // Read on any thread. instanceKnown mirrors `instance` for callers that may not touch engine objects.
    std::atomic<bool> instanceKnown{false};
    std::atomic<bool> createdOutsidePlay{false};

    // The one lock: held only to append an action or to take the whole list, never while one runs.
    std::mutex pendingMutex;
    std::vector<std::function<void()>> pendingActions;
    // The per-frame fast path: one atomic read when nothing was queued.
    std::atomic<bool> noPendingActions{true};
};

DispatcherState& State() {
    static DispatcherState state;
    ENG_REGISTER_STATIC_RESET([] {
        state.instance = nullptr;
        state.focusListeners.clear();
        state.pauseListeners.clear();
        state.instanceKnown = false;
        state.createdOutsidePlay = false;
        std::vector<std::function<void()>> dropped;
        {
            std::lock_guard<std::mutex> lock(state.pendingMutex);
            dropped.swap(state.pendingActions);
            state.noPendingActions = true;
        }
    });
    return state;
}

void RequireListener(const MainThreadDispatcher::StateListener& listener, const char* operation) {
    if (!listener)
        throw eng::ArgumentNullException(
            fmt::format("MainThreadDispatcher::{}: listener is null", operation));
}

void AddListener(std::vector<MainThreadDispatcher::StateListener>& list,
                 const MainThreadDispatcher::StateListener& listener) {
    if (std::find(list.begin(), list.end(), listener) == list.end())
        list.push_back(listener);
}

void RemoveListener(std::vector<MainThreadDispatcher::StateListener>& list,
                    const MainThreadDispatcher::StateListener& listener) {
    const auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end())
        list.erase(found);
}

std::string KindOf(const std::exception& e) {
    const auto* ours = dynamic_cast<const eng::Exception*>(&e);
    return ours != nullptr ? ours->Kind() : eng::detail::DemangledName(typeid(e));
}

// Every listener is called, each in its own guard. The list is walked as it was when the notification
// began: a listener that adds or removes listeners changes the next notification, not this one.
void Notify(const std::vector<MainThreadDispatcher::StateListener>& listeners, bool value, const char* kind) {
    const std::vector<MainThreadDispatcher::StateListener> snapshot = listeners;
    for (const auto& listener : snapshot) {
        try {
            (*listener)(value);
        } catch (const std::exception& e) {
            // There is no stack trace to show: the exception's kind stands in for it.
            eng::Debug::LogError(fmt::format("MainThreadDispatcher: a {} listener failed: {} --- {}", kind,
                                             e.what(), KindOf(e)));
        } catch (...) {
            eng::Debug::LogError(fmt::format("MainThreadDispatcher: a {} listener failed: {} --- {}", kind,
                                             "an exception that is not a std::exception", "unknown"));
        }
    }
}

}  // namespace

MainThreadDispatcher::StateListener MainThreadDispatcher::MakeListener(std::function<void(bool)> fn) {
    return std::make_shared<const std::function<void(bool)>>(std::move(fn));
}

void MainThreadDispatcher::EnsureInstance() {
    DispatcherState& state = State();
    if (state.instance)
        return;
    if (!eng::Application::isPlaying()) {
        // A component needs a game object and the frame loop to run it: neither exists outside play.
        state.createdOutsidePlay = true;
        return;
    }
    eng::GameObject* host = eng::GameObject::Create(kObjectName);
    eng::Object::DontDestroyOnLoad(host);
    state.instance = host->AddComponent<MainThreadDispatcher>();
    state.instanceKnown = static_cast<bool>(state.instance);
}

eng::Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() {
    return State().instance;
}

bool MainThreadDispatcher::createdOutsidePlay() {
    return State().createdOutsidePlay;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action)
        throw eng::ArgumentNullException("MainThreadDispatcher::Enqueue: action is null");
    DispatcherState& state = State();
    if (state.createdOutsidePlay)
        return;
    std::lock_guard<std::mutex> lock(state.pendingMutex);
    state.pendingActions.push_back(std::move(action));
    state.noPendingActions = false;
}

void MainThreadDispatcher::EnqueueCoroutine(eng::EnumeratorPtr routine) {
    if (!State().instanceKnown)
        return;
    Enqueue([routine = std::move(routine)] {
        // Asked again on the main thread: the dispatcher may have gone since the routine was queued.
        if (eng::Ref<MainThreadDispatcher> instance = State().instance)
            instance->StartCoroutine(routine);
    });
}

void MainThreadDispatcher::EnqueueCoroutine(eng::Routine&& routine) {
    EnqueueCoroutine(std::move(routine).Share());
}

void MainThreadDispatcher::AddFocusListener(const StateListener& listener) {
    RequireListener(listener, "AddFocusListener");
    AddListener(State().focusListeners, listener);
}

void MainThreadDispatcher::RemoveFocusListener(const StateListener& listener) {
    RequireListener(listener, "RemoveFocusListener");
    RemoveListener(State().focusListeners, listener);
}

void MainThreadDispatcher::AddPauseListener(const StateListener& listener) {
    RequireListener(listener, "AddPauseListener");
    AddListener(State().pauseListeners, listener);
}

void MainThreadDispatcher::RemovePauseListener(const StateListener& listener) {
    RequireListener(listener, "RemovePauseListener");
    RemoveListener(State().pauseListeners, listener);
}

void MainThreadDispatcher::OnApplicationFocus(bool focused) {
    Notify(State().focusListeners, focused, "focus");
}

void MainThreadDispatcher::OnApplicationPause(bool paused) {
    Notify(State().pauseListeners, paused, "pause");
}

void MainThreadDispatcher::Awake() {
    eng::Object::DontDestroyOnLoad(gameObject());
}

void MainThreadDispatcher::Update() {
    DispatcherState& state = State();
    if (state.createdOutsidePlay)
        return;
    if (state.noPendingActions)
        return;

    runningActions_.clear();
    {
        std::lock_guard<std::mutex> lock(state.pendingMutex);
        runningActions_.insert(runningActions_.end(), std::make_move_iterator(state.pendingActions.begin()),
                               std::make_move_iterator(state.pendingActions.end()));
        state.pendingActions.clear();
        state.noPendingActions = true;
    }

    // One failing action must not cost the others their turn: it is logged as the frame loop logs an
    // escaping exception, and the batch goes on.
    eng::Engine& engine = eng::Engine::Current();
    for (std::size_t i = 0; i < runningActions_.size(); ++i)
        engine.GuardCall(runningActions_[i]);
    // Releases what the actions hold now rather than a frame later; the capacity stays for reuse.
    runningActions_.clear();
}

void MainThreadDispatcher::OnDestroy() {
    DispatcherState& state = State();
    // A destroyed instance already reads as null here; another live dispatcher stays the instance.
    if (!state.instance || state.instance == this) {
        state.instance = nullptr;
        state.instanceKnown = false;
    }
}

}  // namespace game
