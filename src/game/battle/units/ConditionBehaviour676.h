#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 676: the unit chooses from the random pool while the condition holds; at its end the unit gets
// back what its other conditions force, else its own choosing, and its actions are cancelled.
class ConditionBehaviour676 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 676;

    ConditionBehaviour676() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
