#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 408: holds its unit still with the condition's effect (busy, locked, the motion counter raised);
// a party unit first steps back to its formation place and stands in motion 0.
class ConditionBehaviour408 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 408;

    ConditionBehaviour408() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnEnd() override;

private:
    // The view back on the party unit's formation place (its member's saved entry and party slot); nothing
    // for a member the party's entries do not list.
    void ReturnToFormation(BattleUnit& unit);
};

}  // namespace game
