#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 308's behaviour, for a variant factory (this game's factory gives id 308 the default
// behaviour): at its start it takes the unit's linked unit (BattleUnit::GetLinkedUnit) as its redirect
// target, and it moves onto that unit an action whose first command is of category 1 and which aims at
// target type 1 or 3. Only a caller that asks every behaviour of a unit reads the answer.
class ConditionBehaviour308 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 308;
    static constexpr std::int32_t kRedirectedCategory = 1;

    void OnStart() override;
    // The redirect target for such an action, else none; none too while the unit has no linked unit.
    UnitList GetInterceptingUnits(const BattleAction& action) const override;

    BattleUnit* GetRedirectTarget() const { return redirectTarget_; }

private:
    BattleUnit* redirectTarget_ = nullptr;
};

}  // namespace game
