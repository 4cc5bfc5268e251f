#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"

namespace game {

// A panel that is either closed (state 0) or open (state 1). The subclass supplies what entering each state
// and a frame in the open state do; a request to change state waits for the next Update, so the party-menu
// screens and the providers that drive the panel may ask for it at any point of a frame. Main thread only.
class TwoStatePanel : public eng::MonoBehaviour {
public:
    StateMachine<std::int32_t> stateMachine;
    std::int32_t requestedState = 0;

    // Registers the two states with the subclass's actions.
    void Init();
    // Init, then the closed state with nothing pending; the frame loop stops calling Update (the owner
    // forwards the frames, so a step never runs twice a frame).
    void Setup();
    void RequestState(std::int32_t state) { requestedState = state; }
    // Open now, or asked to open on the next Update.
    bool IsOpen() const { return stateMachine.CurrentKey() == 1 || requestedState == 1; }
    // Runs a frame of the current state, then moves to the requested state when it differs.
    void Update() override;

protected:
    virtual void OnEnterClosed() = 0;
    virtual void OnEnterOpen() = 0;
    virtual void OnUpdateOpen() = 0;
};

}  // namespace game
