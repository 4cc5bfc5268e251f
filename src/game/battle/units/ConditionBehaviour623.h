#pragma once

#include <cstdint>

#include "game/battle/units/DefaultConditionBehaviour.h"

namespace game {

// Condition 623: shows the condition's effect while it holds and answers every command record it is asked
// about.
class ConditionBehaviour623 : public DefaultConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 623;
    bool AcceptsCommand(const MasterRecord* /*command*/, bool /*strict*/) const override { return true; }
};

}  // namespace game
