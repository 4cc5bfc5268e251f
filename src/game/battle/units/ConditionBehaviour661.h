#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 661: holds its unit (locked, busy, its actions stopped) and steals from the unit of the other
// side the base picked at Init (the record's trigger rule 18) the condition record of condition 604 with
// trigger rule 19; its end lets the unit go with an empty gauge, shows its sprites again and plays motion 13.
class ConditionBehaviour661 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 661;
    static constexpr std::int32_t kStolenConditionId = 604;
    static constexpr std::int32_t kStolenTriggerCode = 19;
    static constexpr std::int32_t kEndMotion = 13;

    ConditionBehaviour661() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
