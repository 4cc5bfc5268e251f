#pragma once

#include <cstdint>

#include "game/battle/units/LowHpCommandConditionBehaviour.h"

namespace game {

// Condition 611: once its unit holds condition 4, command 243 is queued for the unit on itself (once).
class ConditionBehaviour611 : public LowHpCommandConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 611;
    static constexpr std::int32_t kCommandId = 243;

    ConditionBehaviour611() : LowHpCommandConditionBehaviour(kConditionId, kCommandId) {}
};

}  // namespace game
