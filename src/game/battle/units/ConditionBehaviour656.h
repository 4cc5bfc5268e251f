#pragma once

#include <cstdint>

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 656: a mark under its own id. Its end gives back only a busy count it raised itself: lowering
// one it never raised would free a unit that another condition still holds.
class ConditionBehaviour656 : public OwnIdConditionBehaviour<656> {
public:
    void OnEnd() override {
        for (; raisedBusy_ > 0 && GetUnit() != nullptr; --raisedBusy_)
            GetUnit()->ChangeBusyCount(false);
    }
    std::int32_t GetRaisedBusy() const { return raisedBusy_; }

private:
    // The busy counts this behaviour raised; its start raises none.
    std::int32_t raisedBusy_ = 0;
};

}  // namespace game
