#pragma once

#include <cstdint>

#include "game/battle/core/BattleVariantRegistries.h"

namespace eng {
class Transform;
}

namespace game {

class BattleUnit;

// What the battle asks to turn a unit's view (and its companion view, either may be null) to face the other
// way or back. The variant's implementation is the unit visual registry's choice; the base turns nothing.
class UnitFacingRules : public UnitVisualProvider {
public:
    virtual void Flip(const BattleUnit* /*unit*/, eng::Transform* /*view*/, eng::Transform* /*companion*/) {}
    virtual std::int32_t GetFacingValue() const { return 0; }
    virtual void ResetFacing(const BattleUnit* /*unit*/, eng::Transform* /*view*/,
                             eng::Transform* /*companion*/) {}
    virtual bool IsExempt(const BattleUnit* /*unit*/) const { return false; }
};

}  // namespace game
