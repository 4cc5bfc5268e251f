#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The condition behaviour that changes a party member's look (condition 616): the look it shows, whose weapon
// look the battle's look list gives (BattleContextData::weaponLooks).
class LookChangeBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 616;
    std::int32_t lookId = 0;
};

}  // namespace game
