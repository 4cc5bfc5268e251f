#pragma once

#include <cstdint>

#include "game/battle/units/DefaultConditionBehaviour.h"

namespace game {

// Condition 18: shows the condition's effect while it holds, under the record's id.
class ConditionBehaviour18 : public DefaultConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 18;
};

}  // namespace game
