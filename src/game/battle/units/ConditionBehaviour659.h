#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 659 takes its unit out of play with its body hidden. On a foe it counts as the foe's defeat for
// the rewards, once per foe (its status remembers the report); a party unit reports nothing. While it holds,
// the unit's standing motion is locked, it is busy and its actions are cancelled; a unit under condition 602
// has that behaviour released instead of being put in the motion's hold. Its end unlocks the unit, empties
// its gauge and shows the body again, unless the unit is knocked out (condition 5), whose look stays.
class ConditionBehaviour659 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 659;
    static constexpr std::int32_t kKnockedOutCondition = 5;
    static constexpr std::int32_t kCollapseCondition = 602;

    ConditionBehaviour659() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;
    // The second renderer clear and the body hidden.
    void ApplyHiddenLook();
    // Both renderers white and shown again; nothing while the unit holds condition 5.
    void RestoreLook();
    bool HasCondition602() const;
};

}  // namespace game
