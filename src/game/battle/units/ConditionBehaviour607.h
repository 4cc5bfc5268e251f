#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 607: the condition's effect and the view's status marker while it holds.
class ConditionBehaviour607 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 607;
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
