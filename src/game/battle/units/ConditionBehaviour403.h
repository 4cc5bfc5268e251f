#pragma once

#include <cstdint>

#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 403: shows the condition's effect while it holds; marks the unit's view with the condition.
class ConditionBehaviour403 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 403;
    void OnStart() override {
        SetConditionId(kConditionId);
        PlayConditionEffect(GetConditionId());
        ConditionMark::Show(GetUnit(), kConditionId);
    }
    void OnEnd() override {
        StopConditionEffect();
        ConditionMark::Show(GetUnit(), 0);
    }
};

}  // namespace game
