#pragma once

#include "game/battle/units/ConditionEffectDisplay.h"

namespace game {

// The condition behaviours' effect display on the unit views' attached effect sets (ConditionEffectViews):
// a condition's effects are its groups of the set, shown and hidden as objects.
class ViewConditionEffectDisplay final : public ConditionEffectDisplay {
public:
    void SetShown(BattleUnit& unit, std::int32_t conditionId, bool shown) override;
    std::optional<bool> IsShown(BattleUnit& unit, std::int32_t conditionId) const override;
    std::optional<std::int32_t> GetOrder(BattleUnit& unit) const override;
    void SetOrder(BattleUnit& unit, std::int32_t order) override;
    void UpdateOrder(BattleUnit& unit, std::int32_t conditionId) override;
    void SetFirstReactionMarks(BattleUnit& unit, const std::vector<std::int32_t>& marks) override;
    void AttachDuplicate(BattleUnit& unit, BattleSpriteRenderer& copy) override;
    void SyncDuplicate(BattleUnit& unit, BattleSpriteRenderer& copy) override;
    bool DuplicateMatches(BattleUnit& unit, const BattleSpriteRenderer& copy) const override;
    void ScaleDuplicateEffect(const BattleSpriteRenderer& copy, std::int32_t conditionId,
                              bool shown) override;
};

}  // namespace game
