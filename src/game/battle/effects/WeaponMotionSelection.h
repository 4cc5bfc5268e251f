#pragma once

#include <cstdint>

#include "game/data/hooks/MotionIdProvider.h"

namespace game {

class BattleUnit;

// Build variant 6's weapon selection: the actor state of a party unit's strike by the weapon category of the
// hand that strikes (1 when the view has no such hand), a block of four keys for categories 2 to 8 (2 and 8 a
// thrown weapon's 35, 3 the slashes' 51, 4 the swing's 39, 5 the flicker's 43, 6 the short swing's 47, 7 the
// ranged strike's 55) and the fallback poses 12 to 15 for any other. Inside a block: the first hand's
// instant key (MotionA), its timed key (MotionB), the second hand's instant key (MotionC) and timed key
// (MotionD). A timed query answers 72 (no state) while the executing action's task value is 3.
class WeaponMotionSelection final : public MotionIdProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kNoState = 72;

    std::int32_t VariantId() const override { return kVariantId; }

    std::int32_t MotionA(const BattleUnit* unit) const override { return Select(unit, true, false); }
    std::int32_t MotionB(const BattleUnit* unit) const override { return Select(unit, true, true); }
    std::int32_t MotionC(const BattleUnit* unit) const override { return Select(unit, false, false); }
    std::int32_t MotionD(const BattleUnit* unit) const override { return Select(unit, false, true); }

    // The first key of the category's block; 0 for a category without one.
    static std::int32_t BlockOf(std::int32_t category);
    // The weapon category of the unit's view's hand; 1 without a party view or that hand.
    static std::int32_t HandCategory(const BattleUnit* unit, bool firstHand);

private:
    static std::int32_t Select(const BattleUnit* unit, bool firstHand, bool timed);
};

}  // namespace game
