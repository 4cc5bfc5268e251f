#pragma once

#include <cstdint>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A plain attack on a random unit of the unit's own side (of either side in build variant 6), on
// installation (kind 2) and on every turn (kind 0).
class SameSideAttackBehaviour final : public AiBehaviourBase {
public:
    // Binds, notes whether the owner is a party member's unit, then chooses with kind 2.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override { Choose(0); }
    // The cancel check.
    void ActAlt() override { CancelIfHalted(); }
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // A basic attack of kind `kind` on a unit able to act drawn from the candidates (in build variant 6 the
    // party and the foes, otherwise the owner's own side), the owner left out; nothing without one.
    void Choose(std::int32_t kind);
    // A basic attack of the owner on the target.
    ActionPtr AttackOn(BattleUnit* target, std::int32_t kind) const;

    bool IsPartyOwner() const { return partyOwner_; }

private:
    bool partyOwner_ = false;
};

}  // namespace game
