#pragma once

#include <cstdint>

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 423: when it ends on a party unit, condition 432 leaves every party unit that holds it (one
// record each). On a foe its end changes nothing.
class ConditionBehaviour423 : public OwnIdConditionBehaviour<423> {
public:
    static constexpr std::int32_t kClearedConditionId = 432;
    void OnEnd() override;
};

}  // namespace game
