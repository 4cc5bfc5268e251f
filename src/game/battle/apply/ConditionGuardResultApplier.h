#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleAction;
class BattleUnit;
class EffectHandler;

// A standard applier whose evasion is the immunity test alone: a target that is not immune is never missed,
// whatever its evasion state or condition behaviours. Its action is left as it is while a target holds the
// condition record of parameter A (BattleActionFactory::AdjustUnlessConditionHeld), else the variant's
// rules adjust it.
class ConditionGuardResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 55;

    bool IsEvaded(const EffectHandler& handler, BattleUnit* target) override;
    BattleAction& CreateAction() override;
};

}  // namespace game
