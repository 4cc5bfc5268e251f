#pragma once

#include <memory>

namespace game {

class BattleAction;

// A chosen action and its remaining delay in seconds; ripe at 0 or less.
struct WaitingAction {
    std::shared_ptr<BattleAction> action;
    float delay = 0.0f;

    bool operator==(const WaitingAction&) const = default;
};

}  // namespace game
