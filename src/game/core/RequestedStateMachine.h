#pragma once

#include <cstdint>

#include "game/core/StateMachine.h"

namespace game {

// A keyed state machine with the state its owner asked for: callbacks and state actions only write the
// request, and the owner's tick runs the current state's update and then changes to the requested state
// when it differs (or there is none yet), so a request made during a frame takes effect at the end of that
// frame's tick. Running and finished queries look at both states. Main thread only.
class RequestedStateMachine {
public:
    StateMachine<std::int32_t>& Machine() { return machine_; }
    std::int32_t Current() const { return machine_.CurrentKey(); }
    bool HasCurrent() const { return machine_.HasCurrentState(); }
    std::int32_t Requested() const { return requested_; }
    void Request(std::int32_t state) { requested_ = state; }
    // Changes to the state at once, and asks for nothing else.
    void Reset(std::int32_t state) {
        machine_.ChangeState(state);
        requested_ = state;
    }
    void Tick() {
        machine_.Update();
        if (!machine_.HasCurrentState() || machine_.CurrentKey() != requested_)
            machine_.ChangeState(requested_);
    }
    // Whether the current or the requested state lies in [first, last].
    bool EitherIn(std::int32_t first, std::int32_t last) const {
        const auto in = [first, last](std::int32_t state) { return state >= first && state <= last; };
        return in(machine_.CurrentKey()) || in(requested_);
    }

private:
    StateMachine<std::int32_t> machine_;
    std::int32_t requested_ = 0;
};

}  // namespace game
