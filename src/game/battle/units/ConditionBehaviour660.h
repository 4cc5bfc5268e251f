#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 660: a foe's defeat is reported once; the unit is held (locked, busy, its actions stopped) with
// the condition's effect and its sound. Under 602 it waits for its effect to end, then releases the collapse
// of 602 and gives the body its tint back; without 602 a party unit is forced into state 22 instead.
class ConditionBehaviour660 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 660;
    static constexpr std::int32_t kCollapseConditionId = 602;

    ConditionBehaviour660() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    bool IsWaitingForEffectEnd() const { return waitingForEffect; }
    const eng::Color& GetSavedColour() const { return savedColour; }

private:
    bool waitingForEffect = false;
    eng::Color savedColour{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace game
