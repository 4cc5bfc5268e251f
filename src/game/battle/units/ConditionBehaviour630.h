#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 630: a party member chooses random commands while it holds (its waiting action dropped first
// under the gauge battle system); a transformed member (616) only switches its transformation's behaviour
// to mode 1, and back to 0 at the end. A foe gets the variant's automatic-control visuals
// (UnitVisualSwitch) and its queued actions new targets. At the end the unit gets back what its other
// conditions force, else its own choosing; a member stops facing turned and loses 619; the unit's actions
// are cancelled.
class ConditionBehaviour630 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 630;
    static constexpr std::int32_t kTransformCondition = 616;
    static constexpr std::int32_t kRepeatCondition = 619;

    ConditionBehaviour630() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;

private:
    bool IsTransformed() const;

    bool isParty_ = false;
};

}  // namespace game
