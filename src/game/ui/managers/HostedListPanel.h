#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A list panel that lives in a prefab of its own and runs its own state machine: what ListPanelLauncher
// calls of it, in the order of the hosted-panel contract.
class HostedListPanel : public eng::MonoBehaviour {
public:
    virtual void Initialize() = 0;
    // Opens in the mode the flag names; onFinished runs when the player is done with the panel.
    virtual void Open(bool flag, std::function<void()> onFinished) = 0;
    virtual void Close() = 0;
    // The panel's per-frame step (its requested-state rule).
    virtual void Tick() = 0;
};

}  // namespace game
