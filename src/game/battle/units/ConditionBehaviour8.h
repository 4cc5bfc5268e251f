#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 8: holds its unit still in actor state 25 with the condition's effect (busy, locked, its actions
// stopped; a party member's fade widget runs its colour effect until the end), keeps its gauge empty at every
// turn step (OnTurnStep) and lets it go standing at its end.
class ConditionBehaviour8 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 8;
    static constexpr std::int32_t kHeldState = 25;
    // The fade widget's colour effect (ColorFadeWidget::Start).
    static constexpr float kFadeInterval = 0.1f;
    static constexpr std::int32_t kFadeSteps = 1;
    static constexpr float kFadeLength = 1.5f;
    static constexpr std::int32_t kFadeMode = 2;

    ConditionBehaviour8() {
        SetConditionId(kConditionId);
        SetMarkFlag(true);
    }
    void OnStart() override;
    void OnTurnStep() override;
    void OnEnd() override;
};

}  // namespace game
