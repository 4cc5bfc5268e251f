#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// Hands work from any thread to the main thread: queued actions run in the dispatcher component's next
// Update, in queue order; an action queued while a batch runs (by the batch itself or by another thread)
// waits for the following frame. An action that throws is logged as an exception entry and the rest of
// its batch still runs. The component also relays the application's focus and pause changes to listeners.
//
// Enqueue, EnqueueCoroutine and ThreadSafeLog may be called from any thread; everything else is main-thread
// only. Class-wide state is reset with the engine.
class MainThreadDispatcher : public eng::MonoBehaviour {
public:
    // A focus or pause listener. Listeners are told apart by identity: keep the pointer to remove it.
    using StateListener = std::shared_ptr<const std::function<void(bool)>>;
    static StateListener MakeListener(std::function<void(bool)> fn);

    // Creates the dispatcher (on a game object kept across scene loads) unless a live one exists. Outside
    // play mode no component can run, so it only marks the dispatcher as created outside play, after which
    // queuing and draining do nothing.
    static void EnsureInstance();
    // The live dispatcher made by EnsureInstance, or null.
    static eng::Ref<MainThreadDispatcher> Instance();
    static bool createdOutsidePlay();

    // Queues an action for the main thread; it needs no dispatcher yet and runs once one updates.
    // A null action throws eng::ArgumentNullException.
    static void Enqueue(std::function<void()> action);
    // Queues the start of the routine as a coroutine of the dispatcher. Dropped when there is no live
    // dispatcher now, or none any more when the queue is drained.
    static void EnqueueCoroutine(eng::EnumeratorPtr routine);
    static void EnqueueCoroutine(eng::Routine&& routine);

    // No duplicates: adding a listener that is already there does nothing. Removing takes the listener
    // out; one that is not there is ignored. A null listener throws eng::ArgumentNullException.
    static void AddFocusListener(const StateListener& listener);
    static void RemoveFocusListener(const StateListener& listener);
    static void AddPauseListener(const StateListener& listener);
    static void RemovePauseListener(const StateListener& listener);

    // Focus changes reach the dispatcher through this handler (the engine has no focus notification of
    // its own yet); pause changes through the engine's pause notification.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::function<void()>> runningActions_;
};

}  // namespace game
