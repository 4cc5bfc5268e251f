#pragma once

#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// A condition behaviour for a variant factory (no condition id of this game's factory leads to it), under
// its record's condition id: while it holds, its unit uses command 685 on itself at each of its turns
// (battle/ai's Condition685AiBehaviour); its end gives the unit back what its other conditions force, else
// its own choosing.
class AutoCommandConditionBehaviour : public IdBehaviourBase {
public:
    void OnStart() override { ConditionControlTakeOver::Install(*GetUnit(), {TakeOverKind::kAutoCommand}); }
    void OnEnd() override { ConditionControlTakeOver::RestoreNormal(*GetUnit()); }
};

}  // namespace game
