#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 20: the base behaviour (its trigger rule, counters and modifiers) until its own steps are
// written; its id has its class so the factory's map from id to class stays whole.
class ConditionBehaviour20 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 20;
};

}  // namespace game
