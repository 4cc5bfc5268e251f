#pragma once

#include <cstdint>

#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 666: marks the unit's view with the condition.
class ConditionBehaviour666 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 666;
    ConditionBehaviour666() { SetConditionId(kConditionId); }
    void OnStart() override { ConditionMark::Show(GetUnit(), kConditionId); }
    void OnEnd() override { ConditionMark::Show(GetUnit(), 0); }
};

}  // namespace game
