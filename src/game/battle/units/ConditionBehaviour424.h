#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 424: a low-HP switch. While its unit holds condition 4 (low HP) and neither 416 nor 410, and the
// party's other members are not all out of action, the unit acts from the pattern row keyed 26 (int 4 of
// table60) on itself; as soon as condition 4 leaves it gets its normal choosing back. The switch is looked
// at every frame.
class ConditionBehaviour424 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 424;
    static constexpr std::int32_t kLowHpConditionId = 4;
    // The conditions under which the switch stays as it is.
    static constexpr std::int32_t kHeldConditionId = 416;
    static constexpr std::int32_t kAutomaticConditionId = 410;
    // The pattern row the switched unit acts from (its int 4).
    static constexpr std::int32_t kPatternKey = 26;

    void OnStart() override { SetConditionId(kConditionId); }
    void OnUpdate() override;

    bool IsSwitched() const { return switched_; }

private:
    bool switched_ = false;
};

}  // namespace game
