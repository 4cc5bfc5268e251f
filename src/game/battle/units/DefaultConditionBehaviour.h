#pragma once

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// The behaviour of every condition id without a class of its own: the condition's effect shows on a party
// unit while it holds and goes at its end. It works under the record's condition id.
class DefaultConditionBehaviour : public IdBehaviourBase {
public:
    void OnStart() override { PlayConditionEffect(GetConditionId()); }
    void OnEnd() override { StopConditionEffect(); }
};

}  // namespace game
