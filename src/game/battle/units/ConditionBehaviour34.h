#pragma once

#include <cstdint>
#include <string>

#include "game/battle/core/OverlayConditionBehaviour.h"

namespace game {

// Condition 34, the knock-out that replaces condition 5 in build variant 6: the unit goes to 0 HP (taking
// 5 off it first in variant 6), does nothing but forced attacks while it holds and plays the party
// character's collapse effect; its recolour is the battle's for 34 where the battle variant is 6, elsewhere
// its mark shows instead. It never gives HP back; its end gives the unit what its other conditions force,
// else its own choosing.
class ConditionBehaviour34 : public OverlayConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 34;
    static constexpr std::int32_t kKnockOutCondition = 5;
    static constexpr std::int32_t kReplacingVariant = 6;

    ConditionBehaviour34() { SetConditionId(kConditionId); }

    std::string GetOverlayKey() const override;
    void OnOverlayStart() override;
    void OnOverlayTick() override;
    void OnOverlayEnd() override;
    // In build variant 6 condition 5 leaves the unit; then HP 0.
    void PrepareKnockOut();

private:
    static bool BattleVariantIs6();
};

}  // namespace game
