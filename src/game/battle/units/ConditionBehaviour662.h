#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 662: it leaves its unit in the first frame in which the unit holds any of the conditions that
// cancel it (cancellingIds; none until a battle's data names them).
class ConditionBehaviour662 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 662;
    void OnStart() override { SetConditionId(kConditionId); }
    void OnUpdate() override;

    std::vector<std::int32_t> cancellingIds;
};

}  // namespace game
