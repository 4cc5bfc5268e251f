#pragma once

#include <cstdint>

#include "game/battle/core/BattleVariantRegistries.h"

namespace game {

class BattleUnit;

// The unit visual provider (Flip and ResetFacing turn a unit's view and its companion view, either may be
// null, to face the other way or back) with the facing value and the exempt test of the facing rules. The
// variant's implementation is the unit visual registry's choice; the base turns nothing and exempts none.
class UnitFacingRules : public UnitVisualProvider {
public:
    virtual std::int32_t GetFacingValue() const { return 0; }
    virtual bool IsExempt(const BattleUnit* /*unit*/) const { return false; }
};

}  // namespace game
