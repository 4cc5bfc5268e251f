#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 673: holds its unit still in the held colour (busy, locked, its actions stopped); its end lets
// the unit go with an empty gauge.
class ConditionBehaviour673 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 673;
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
