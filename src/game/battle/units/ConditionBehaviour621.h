#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Conditions 621 and 684 share this class; 684 is its fixed-duration form and works under its own id. Until
// its own steps are written it keeps the base behaviour.
class ConditionBehaviour621 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 621;
    static constexpr std::int32_t kFixedConditionId = 684;

    explicit ConditionBehaviour621(bool fixedDuration) : fixedDuration_(fixedDuration) {
        SetConditionId(fixedDuration ? kFixedConditionId : kConditionId);
    }
    bool IsFixedDuration() const { return fixedDuration_; }

private:
    bool fixedDuration_ = false;
};

}  // namespace game
