#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 431: answers every command record it is asked about.
class ConditionBehaviour431 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 431;
    void OnStart() override { SetConditionId(kConditionId); }
    bool AcceptsCommand(const MasterRecord* /*command*/, bool /*strict*/) const override { return true; }
};

}  // namespace game
