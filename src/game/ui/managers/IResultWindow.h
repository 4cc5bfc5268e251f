#pragma once

#include <memory>

#include "engine/core/Coroutine.h"

namespace game {

struct BattleRewardResult;

// What ResultWindowHost asks of the battle result window it holds (the window lives with the menus, above
// the host): its set-up, opening with a result on either side, a per-frame step, whether the player has
// closed it, and closing it for the next showing.
class IResultWindow {
public:
    virtual ~IResultWindow() = default;
    virtual eng::Routine Initialise() = 0;
    virtual void Open(std::shared_ptr<const BattleRewardResult> result, bool rightSide) = 0;
    virtual void Tick() = 0;
    virtual bool IsClosed() const = 0;
    virtual void Close() = 0;
};

}  // namespace game
