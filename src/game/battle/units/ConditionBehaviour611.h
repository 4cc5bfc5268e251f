#pragma once

#include <cstdint>

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 611: once its unit holds condition 4, command 243 is queued for the unit on itself. The action
// is queued at most once in the behaviour's life, even when condition 4 leaves and comes back.
class ConditionBehaviour611 : public OwnIdConditionBehaviour<611> {
public:
    static constexpr std::int32_t kTriggerConditionId = 4;
    static constexpr std::int32_t kCommandId = 243;
    void OnUpdate() override;
    bool IsQueued() const { return queued_; }

private:
    bool queued_ = false;
};

}  // namespace game
