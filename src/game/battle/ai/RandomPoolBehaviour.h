#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A unit whose will a condition has taken that uses abilities drawn from a small fixed pool on units of the
// other side, for either side, and answers one attack in three from the other side with ability 1 at the
// attacker. It acts on installation (kind 2, in place of its queued action) and on every turn (kind 0).
class RandomPoolBehaviour final : public AiBehaviourBase {
public:
    // The game's act pool (RuleDataTables set 44, its first three members).
    static constexpr std::int32_t kActPoolSet = 44;
    static constexpr std::size_t kActPoolSize = 3;
    // One draw in three answers with ability 1; 0 answers nothing.
    static constexpr std::int32_t kCounterPool[3] = {0, 0, 1};

    // Binds, notes whether the owner is a party member's unit, then acts with kind 2.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override { PoolAction(0); }
    void ActAlt() override {}
    // The counter: only against an attacker of the other side.
    void OnHitA(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                const MasterRecord* item) override;
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // An ability of the act pool on one unit able to act of the other side (the sides swapped while the
    // owner is side-swapped); nothing without such a unit.
    void PoolAction(std::int32_t kind);
    // 0 for an empty pool, else one of its ids drawn at random.
    static std::int32_t PickFromPool(const std::vector<std::int32_t>& pool);
    // The act pool as the game's data gives it.
    static std::vector<std::int32_t> ActPool();

    bool IsPartySide() const { return partySide_; }

private:
    // An action of the ability alone on the targets, submitted; a missing ability record is logged.
    void SubmitAbility(std::int32_t abilityId, const UnitList& targets, std::int32_t kind);

    bool partySide_ = false;
};

}  // namespace game
