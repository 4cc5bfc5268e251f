#pragma once

#include <cstdint>
#include <string>

#include "game/battle/core/OverlayConditionBehaviour.h"

namespace game {

// Condition 410: the battle's recolour of condition 410, and the unit under automatic control while it
// holds (ConditionControlTakeOver: a random attack on the other side each turn), unless the unit holds
// condition 34 or 616 as it starts. Without the rule-variant flag a party unit's waiting action is dropped
// first. At its end the unit's controller builds its normal behaviour again.
class ConditionBehaviour410 : public OverlayConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 410;
    static constexpr std::int32_t kKeepsControlA = 34;
    static constexpr std::int32_t kKeepsControlB = 616;

    ConditionBehaviour410() { SetConditionId(kConditionId); }
    std::string GetOverlayKey() const override { return FindOverlayKey(kConditionId); }
    void OnOverlayStart() override;
    void OnOverlayEnd() override;
};

}  // namespace game
