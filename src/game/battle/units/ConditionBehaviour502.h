#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 502: only marks the unit: the rules that test for its id give it its meaning. No condition id of
// the factory leads here.
class ConditionBehaviour502 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 502;
    void OnStart() override { SetConditionId(kConditionId); }
};

}  // namespace game
