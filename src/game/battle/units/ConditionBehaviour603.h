#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 603 holds its unit still and tints it: while it holds, the unit's view stops animating, its
// standing motion is locked, it counts as busy (so it fills no gauge and gets no turn), its actions are
// cancelled and its body is drawn in the hold's blue. Its end undoes the hold and empties the unit's gauge,
// so the unit waits a whole gauge before it acts again. The lock and the busy count are counted: another
// holding condition keeps the unit held after this one ends.
class ConditionBehaviour603 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 603;

    void OnStart() override;
    void OnEnd() override;
    // The view's animation off (held) or on again, the motion lock raised or lowered, the busy count raised
    // or lowered; the parts the unit lacks are left out.
    void SetHeld(bool held);
};

}  // namespace game
