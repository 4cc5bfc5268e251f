#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 442: its int-14 table (the second table of its modifiers, which the unit's modifier tables merge
// into the parameters) is rebuilt from the unit's groups at its start and in every refresh pass of the
// condition manager: each pair the parameter object keeps under group key 4 whose value is neither 0 nor 1
// gives its key the value 4. A unit without a parameter object gets an empty table.
class ConditionBehaviour442 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 442;
    static constexpr std::int32_t kGroupKey = 4;
    static constexpr std::int32_t kRuleValue = 4;

    ConditionBehaviour442() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnPartyRefreshed() override { RebuildTable(); }

private:
    void RebuildTable();
};

}  // namespace game
