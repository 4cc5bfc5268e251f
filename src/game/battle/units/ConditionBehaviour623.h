#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 623: shows the condition's effect while it holds; answers every command record it is asked about.
class ConditionBehaviour623 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 623;
    void OnStart() override { PlayConditionEffect(GetConditionId()); }
    void OnEnd() override { StopConditionEffect(); }
    bool AcceptsCommand(const MasterRecord* /*command*/, bool /*strict*/) const override { return true; }
};

}  // namespace game
