#pragma once

#include <cstdint>

#include "game/battle/core/UnitFacingRules.h"

namespace game {

// The facing rules of build variant 6: a unit turns by mirroring its views' x scale, except the units whose
// record id the run's battle context lists as exempt (BattleContextData::facingExemptIds), which never turn.
class GameUnitFacingRules final : public UnitFacingRules {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t GetVariantId() const override { return kVariantId; }
    // Unless exempt: the x scale of the view, then of the companion, changes sign.
    void Flip(const BattleUnit* unit, eng::Transform* view, eng::Transform* companion) override;
    // Unless exempt: the x scale of the view, then of the companion, becomes positive.
    void ResetFacing(const BattleUnit* unit, eng::Transform* view, eng::Transform* companion) override;
    // The id (int 0) of the unit's record, 0 without unit or record, is in the exempt list; false without a
    // run.
    bool IsExempt(const BattleUnit* unit) const override;
};

}  // namespace game
