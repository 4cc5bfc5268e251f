#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A unit whose will a condition has taken that strikes a random unit of the other side, for either side
// (the sides swapped while it is side-swapped), on installation (kind 2) and on every turn (kind 0). It
// carries eight state flags, a held object and a score for the condition code that owns it; only that code
// gives them a meaning.
class RandomAttackBehaviour final : public AiBehaviourBase {
public:
    // The unit whose hits count twice once the score toggle is set (build variant 6).
    static constexpr std::int32_t kDoubleScoreUnit = 275;

    // Flag E and the score toggle start set.
    RandomAttackBehaviour();

    // Binds, notes whether the owner is a party member's unit, then strikes with kind 2.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override { Attack(0); }
    // The cancel check.
    void ActAlt() override { CancelIfHalted(); }
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    // Sets flag C when the owner is disabled without any of the blocking conditions.
    void OnResult(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                  const MasterRecord* item) override;
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // A basic attack on a unit able to act of the other side; nothing without one.
    void Attack(std::int32_t kind);
    // The basic attack of the owner on the target (not submitted).
    ActionPtr CreateAttackAction(BattleUnit* target, std::int32_t kind) const;
    // The ability on the targets (null: the owner's usual targets for it; while side-swapped always the
    // confused targets); an action left without targets takes those of its command afresh. Submitted; a
    // missing ability record is logged.
    void UseAbility(std::int32_t abilityId, const UnitList* targets, std::int32_t kind);
    // Flag A set while the action queue has no party command input pending.
    bool IsWaitingOnQueue() const;
    // Clears flags A, B, C, D, F and H and the held object.
    void Reset();
    // Adds to the score (see the source).
    void AddScore(std::int32_t amount, const BattleUnit* unit);

    bool GetFlagA() const { return flags_[0]; }
    bool GetFlagB() const { return flags_[1]; }
    bool GetFlagC() const { return flags_[2]; }
    bool GetFlagD() const { return flags_[3]; }
    bool GetFlagE() const { return flags_[4]; }
    void SetFlagE(bool value) { flags_[4] = value; }
    bool GetFlagF() const { return flags_[5]; }
    bool GetFlagG() const { return flags_[6]; }
    bool GetFlagH() const { return flags_[7]; }
    void SetFlagH(bool value) { flags_[7] = value; }
    std::int32_t GetScore() const { return score_; }
    bool GetScoreToggle() const { return scoreToggle_; }
    const std::shared_ptr<void>& GetHeldObject() const { return held_; }
    bool IsPartySide() const { return partySide_; }

private:
    std::array<bool, 8> flags_{};
    bool partySide_ = false;
    bool scoreToggle_ = true;
    std::int32_t score_ = 0;
    std::shared_ptr<void> held_;
};

}  // namespace game
