#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class BattleSpriteRenderer;
class BattleUnit;

// What the condition behaviours ask of the effects attached to a unit's view: the effect sets live in
// battle/effects, above the behaviours, so that folder implements this and the battle's set-up installs it
// (ConditionEffectViews::Register). Without one installed every call does nothing and every query answers
// none. Per engine. Main thread only.
class ConditionEffectDisplay {
public:
    virtual ~ConditionEffectDisplay() = default;

    // Shows or hides every effect the unit's view holds for the condition.
    virtual void SetShown(BattleUnit& unit, std::int32_t conditionId, bool shown) = 0;
    // Whether the first effect the unit's view holds for the condition is shown; none without one.
    virtual std::optional<bool> IsShown(BattleUnit& unit, std::int32_t conditionId) const = 0;
    // The order value of the unit view's effect set; none without a set.
    virtual std::optional<std::int32_t> GetOrder(BattleUnit& unit) const = 0;
    // Nothing without a set.
    virtual void SetOrder(BattleUnit& unit, std::int32_t order) = 0;
    // The set's order value recomputed from the unit's current conditions for the condition; nothing
    // without a set.
    virtual void UpdateOrder(BattleUnit& unit, std::int32_t conditionId) = 0;
    // The first reaction marks of the unit view's reaction player (UnitReactionPlayer::SetFirstMarks);
    // nothing without a player.
    virtual void SetFirstReactionMarks(BattleUnit& unit, const std::vector<std::int32_t>& marks) = 0;

    // A duplicate image of the unit's body (condition 14): the copy's object gets an effect set of its own,
    // shown on the copy, facing as the view does and asking the battle's effect playback, that holds again
    // the view's effects that show on a duplicate. Nothing here, nor without a view set.
    virtual void AttachDuplicate(BattleUnit& /*unit*/, BattleSpriteRenderer& /*copy*/) {}
    // The copy's set takes the view set's placement and places its effects again on the copy.
    virtual void SyncDuplicate(BattleUnit& /*unit*/, BattleSpriteRenderer& /*copy*/) {}
    // Whether the copy's set holds as many effects that show on a duplicate as the view's set (true here,
    // and when either has no set).
    virtual bool DuplicateMatches(BattleUnit& /*unit*/, const BattleSpriteRenderer& /*copy*/) const {
        return true;
    }
    // The copy's first effect of the condition at scale 1 when shown, 0 when not; nothing without one.
    virtual void ScaleDuplicateEffect(const BattleSpriteRenderer& /*copy*/, std::int32_t /*conditionId*/,
                                      bool /*shown*/) {}

    static void Install(std::shared_ptr<ConditionEffectDisplay> display);
    // The installed display; null while none is.
    static ConditionEffectDisplay* Current();
};

}  // namespace game
