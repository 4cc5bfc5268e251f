#pragma once

#include <functional>
#include <utility>

namespace game {

// One state of a StateMachine: the key it was registered under and its three callbacks.
template <class TKey>
class StateMachineState {
public:
    using Callback = std::function<void()>;

    StateMachineState(TKey stateKey, Callback onEnter, Callback onUpdate, Callback onExit)
        : key(std::move(stateKey)),
          enter(OrNothing(std::move(onEnter))),
          update(OrNothing(std::move(onUpdate))),
          exit(OrNothing(std::move(onExit))) {}

    // Drops the callbacks (and whatever they capture). A cleared state still runs: it does nothing.
    void Clear() {
        enter = Nothing();
        update = Nothing();
        exit = Nothing();
    }

    // The one do-nothing callback of this key type, standing in for every missing callback.
    static const Callback& Nothing() {
        static const Callback nothing = [] {};
        return nothing;
    }

    TKey key;
    Callback enter;
    Callback update;
    Callback exit;

private:
    static Callback OrNothing(Callback fn) { return fn ? std::move(fn) : Nothing(); }
};

}  // namespace game
