#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 607: the condition's effect and the view's status marker while it holds; a party unit's effect
// set takes the condition's raised order (ConditionEffectDisplay::UpdateOrder) and gets its order back at
// the end (0 when it had no set at the start).
class ConditionBehaviour607 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 607;
    void OnStart() override;
    void OnEnd() override;
    std::int32_t GetSavedOrder() const { return savedOrder; }

private:
    std::int32_t savedOrder = 0;
    bool hasEffectSet = false;
};

}  // namespace game
