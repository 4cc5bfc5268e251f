#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 4 holds its unit's pose while it holds: it raises the motion controller's counted pose hold at
// its start and lowers it at its end, so two holds need two ends before the pose is let go.
class ConditionBehaviour4 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 4;

    ConditionBehaviour4() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
