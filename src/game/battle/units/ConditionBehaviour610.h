#pragma once

#include <cstdint>

#include "game/battle/units/LowHpCommandConditionBehaviour.h"

namespace game {

// Condition 610, condition 611's twin: once its unit holds condition 4, command 242 is queued for the unit
// on itself (once).
class ConditionBehaviour610 : public LowHpCommandConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 610;
    static constexpr std::int32_t kCommandId = 242;

    ConditionBehaviour610() : LowHpCommandConditionBehaviour(kConditionId, kCommandId) {}
};

}  // namespace game
