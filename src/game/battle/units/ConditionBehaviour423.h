#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 423: when it ends on a party unit, condition 432 leaves every party unit that holds it (one
// record each). On a foe its end changes nothing.
class ConditionBehaviour423 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 423;
    static constexpr std::int32_t kClearedConditionId = 432;
    void OnStart() override { SetConditionId(kConditionId); }
    void OnEnd() override;
};

}  // namespace game
