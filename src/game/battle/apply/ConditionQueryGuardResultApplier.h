#pragma once

#include <cstdint>

#include "game/battle/apply/ConditionGuardResultApplier.h"

namespace game {

class BattleAction;

// The condition guard with the conditions the game rules' query of key parameter A lists: the action is left
// as it is while a target holds one of them (BattleActionFactory::AdjustUnlessQueriedConditionHeld).
class ConditionQueryGuardResultApplier : public ConditionGuardResultApplier {
public:
    static constexpr std::int32_t kKind = 51;

    BattleAction& CreateAction() override;
};

}  // namespace game
