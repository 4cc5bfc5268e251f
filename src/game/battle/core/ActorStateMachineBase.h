#pragma once

#include <cstdint>

namespace game {

// The base of the objects that drive a battle unit's pictures (the party actors and the foes' actor, keys 0
// to 92); the battle-side variant selector hands them out and a unit's motion controller owns one. The base
// keeps the current and the previous state key; a request for the current key is ignored. The states'
// handlers come with the actors.
class ActorStateMachineBase {
public:
    // The key of no state yet.
    static constexpr std::int32_t kNoState = -1;

    virtual ~ActorStateMachineBase() = default;

    // Makes the key current (the old one becomes the previous); ignored when it is current already.
    void RequestState(std::int32_t key) {
        if (key == current_)
            return;
        previous_ = current_;
        current_ = key;
        ++changeCount_;
        OnStateChanged(key);
    }
    std::int32_t GetCurrentState() const { return current_; }
    std::int32_t GetPreviousState() const { return previous_; }
    // How many requests changed the state.
    std::int32_t GetChangeCount() const { return changeCount_; }
    // The per-frame update; nothing here.
    virtual void Update() {}
    // A value handed on by the motion controller; nothing here.
    virtual void ReceiveValue(std::int32_t /*value*/) {}

protected:
    virtual void OnStateChanged(std::int32_t /*key*/) {}

private:
    std::int32_t current_ = kNoState;
    std::int32_t previous_ = kNoState;
    std::int32_t changeCount_ = 0;
};

}  // namespace game
