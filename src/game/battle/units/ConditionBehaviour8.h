#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 8: holds its unit still in actor state 25 with the condition's effect (busy, locked, its actions
// stopped), keeps its gauge empty at every turn step (OnTurnStep) and lets it go standing at its end.
class ConditionBehaviour8 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 8;
    static constexpr std::int32_t kHeldState = 25;

    ConditionBehaviour8() {
        SetConditionId(kConditionId);
        SetMarkFlag(true);
    }
    void OnStart() override;
    void OnTurnStep() override;
    void OnEnd() override;
};

}  // namespace game
