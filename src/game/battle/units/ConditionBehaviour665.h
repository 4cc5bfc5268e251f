#pragma once

#include <cstdint>

#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 665: marks the unit's view with the condition.
class ConditionBehaviour665 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 665;
    ConditionBehaviour665() { SetConditionId(kConditionId); }
    void OnStart() override { ConditionMark::Show(GetUnit(), kConditionId); }
    void OnEnd() override { ConditionMark::Show(GetUnit(), 0); }
};

}  // namespace game
