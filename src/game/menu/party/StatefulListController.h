#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"
#include "game/menu/party/NamedEntry.h"

namespace game {

class OwnedCharacter;

// The base of the member option pages: a four-state machine whose handlers the page overrides, and a
// pending state applied at the end of the next Tick (a handler's request takes effect in that same Tick).
//   0  EnterClosed   -
//   1  EnterFirst    UpdateFirst
//   2  EnterSecond   UpdateSecond
//   3  EnterThird    UpdateThird
// Main thread only.
class StatefulListController : public eng::MonoBehaviour {
public:
    std::vector<std::shared_ptr<OwnedCharacter>> characters;
    // The option a page applies.
    NamedEntry kindHolder;
    std::int32_t pendingState = 0;

    // The states built, state 0 entered.
    void Init();
    // Pending state = the key, changed to at once.
    void SetState(std::int32_t key);
    // The owner's per-frame call: the current state's update, then the pending state when it differs (or
    // there is no current state). Nothing before Init.
    void Tick();
    std::int32_t state() const { return states_.CurrentKey(); }

protected:
    virtual void EnterClosed() {}
    virtual void EnterFirst() {}
    virtual void UpdateFirst() {}
    virtual void EnterSecond() {}
    virtual void UpdateSecond() {}
    virtual void EnterThird() {}
    virtual void UpdateThird() {}
    void OnDestroy() override { states_.ClearStates(); }

private:
    StateMachine<std::int32_t> states_;
    bool built_ = false;
};

}  // namespace game
