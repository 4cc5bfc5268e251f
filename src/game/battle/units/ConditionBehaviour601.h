#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 601: its effect and its mark while it holds. At its end the mark falls back to condition 621
// when the unit still holds it, else to 684, else it clears.
class ConditionBehaviour601 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 601;
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
