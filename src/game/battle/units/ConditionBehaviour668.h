#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 668: its effect and its mark while it holds; as it starts, the unit's running and waiting
// actions are cancelled.
class ConditionBehaviour668 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 668;
    ConditionBehaviour668() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
