#pragma once

#include <cstdint>

#include "game/battle/units/CountdownConditionBehaviour.h"

namespace game {

// Condition 609: a countdown from a random 60 to 70. At zero the guard item takes it away with a popup of 0;
// in build variant 6 a unit that can revive comes back; else the unit is knocked out (condition 5).
class ConditionBehaviour609 : public CountdownConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 609;
    static constexpr std::int32_t kLowestStart = 60;
    static constexpr std::int32_t kHighestStart = 70;
    ConditionBehaviour609() { SetConditionId(kConditionId); }

protected:
    std::int32_t StartValue() override;
    bool LoadsInEveryVariant() const override { return true; }
    void Resolve() override;
};

}  // namespace game
