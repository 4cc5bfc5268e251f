#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

class AiBehaviourBase;

// The condition behaviour that changes a party member's look (condition 616): the look it shows, whose weapon
// look the battle's look list gives (BattleContextData::weaponLooks), and the behaviour the changed unit
// keeps while it holds the look (none until a look brings one; the condition selector hands it back).
class LookChangeBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 616;
    std::int32_t lookId = 0;
    std::shared_ptr<AiBehaviourBase> heldBehaviour;
};

}  // namespace game
