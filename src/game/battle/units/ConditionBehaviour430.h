#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 430, the paired state of two party members (condition 429's pair): the unit's gauge fills at
// once; the first member of the pair to take it stays free, the second is busy until the pair breaks. The
// state leaves the unit in the first frame in which no member of the pair moves, acts or waits in the time
// system; its end empties the unit's gauge.
class ConditionBehaviour430 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 430;
    static constexpr float kFullGauge = 100.0f;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsFirst() const { return first_; }
    const std::vector<BattleUnit*>& GetPair() const { return pair_; }

private:
    bool first_ = true;
    std::vector<BattleUnit*> pair_;
};

}  // namespace game
