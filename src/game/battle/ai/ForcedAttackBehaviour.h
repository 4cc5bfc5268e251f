#pragma once

#include <cstdint>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A unit whose will a condition has taken that does nothing but basic attacks on random units: mode 0 for
// a party member's unit, 1 for a foe; its own side is the party's list for mode 0 and the foes' for mode 1.
// On installation it strikes its own side (kind 2, in place of its queued action); Act strikes the other
// side (kind 2 while the unit has a queued action to replace, else kind 0, an order that waits; nothing
// while the unit cannot act) and ActAlt its own (the unit's controller decides which event is which). Any
// other mode makes the three do nothing. The lists are taken whole: a fallen unit may be drawn.
class ForcedAttackBehaviour final : public AiBehaviourBase {
public:
    // A foe whose command group (its monster record's int 38) has traits of kind 9 strikes with ability
    // 799, of kind 10 with 800 (the later test wins).
    static constexpr int kCommandGroupColumn = 38;
    static constexpr std::int32_t kFirstTraitKind = 9;
    static constexpr std::int32_t kSecondTraitKind = 10;
    static constexpr std::int32_t kFirstTraitAbility = 799;
    static constexpr std::int32_t kSecondTraitAbility = 800;

    explicit ForcedAttackBehaviour(std::int32_t sideMode) : sideMode_(sideMode) {}

    // Binds, then strikes its own side with kind 2.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override;
    void ActAlt() override;
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // A strike of kind 0 on a random party member or foe, whatever the mode.
    void AttackRandomPartyUnit();
    void AttackRandomEnemyUnit();
    // A basic attack of the kind on a unit of the list drawn at random (a foe's by its traits, see above);
    // none for an empty list.
    ActionPtr AttackRandom(const UnitList& units, std::int32_t kind) const;
    // The command alone on the targets, submitted.
    void SubmitCommand(const MasterRecord& command, const UnitList& targets, std::int32_t kind);
    // Targets of the command by its side (int 7) and scope (int 18); see the source. A single pick from an
    // empty list gives none.
    UnitList TargetsForCommand(const MasterRecord& command) const;

    std::int32_t GetSideMode() const { return sideMode_; }

private:
    UnitList OwnSide() const;
    UnitList OtherSide() const;

    std::int32_t sideMode_;
};

}  // namespace game
