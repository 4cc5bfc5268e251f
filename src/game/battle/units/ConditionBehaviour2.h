#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 2 sets its unit's motion override flag while it holds.
class ConditionBehaviour2 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 2;

    ConditionBehaviour2() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
