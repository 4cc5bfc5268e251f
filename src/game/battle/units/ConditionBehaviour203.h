#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 203's behaviour, for a variant factory (this game's factory gives id 203 the default
// behaviour): the base behaviour under its own id, which its start sets.
class ConditionBehaviour203 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 203;

    void OnStart() override { SetConditionId(kConditionId); }
};

}  // namespace game
