#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/units/OwnIdConditionBehaviour.h"

namespace game {

// Condition 662: it leaves its unit in the first frame in which the unit holds any of the conditions that
// cancel it (the battle data's BattleContextData::lapseCancellingIds; none without a run).
class ConditionBehaviour662 : public OwnIdConditionBehaviour<662> {
public:
    void OnUpdate() override;

    static const std::vector<std::int32_t>& CancellingIds();
};

}  // namespace game
