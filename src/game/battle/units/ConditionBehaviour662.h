#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 662: it leaves its unit in the first frame in which the unit holds any of the conditions that
// cancel it (cancellingIds; none until a battle's data names them).
class ConditionBehaviour662 : public OwnIdConditionBehaviour<662> {
public:
    void OnUpdate() override;

    std::vector<std::int32_t> cancellingIds;
};

}  // namespace game
