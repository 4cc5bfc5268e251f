#pragma once

#include <cstdint>

#include "game/state/owned/BattleUnit.h"

namespace game {

class EnemyAiController;

// A foe's reaction component: the reactions the battle's reaction scheduler hands the foe go to its
// controller's battle events (a hit to OnHitA, a miss to OnHitB, an ally-side command to OnResult, its defeat
// to OnOutcome), whose behaviour answers them, mostly by queueing an action of its own. The reaction plays
// as that action in the queue, so the component itself is never busy; it keeps whether the foe's own action
// is under way and the negative-amount flag of the latest hit. A foe without an EnemyAiController hears
// nothing.
class EnemyReactions final : public BattleUnit::Reactions {
public:
    explicit EnemyReactions(BattleUnit& unit) : unit_(unit) {}

    void OnActionStart(bool value) override { acting_ = value; }
    void OnActionEnd(bool value) override {
        if (value)
            acting_ = false;
    }
    void ReactToDefeat(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                       const MasterRecord* command, const MasterRecord* item) override;
    void ReactToHit(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                    const MasterRecord* command, const MasterRecord* item) override;
    void ReactToMiss(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                     const MasterRecord* command, const MasterRecord* item) override;
    void ReactToAllyCommand(const UnitList& targets, BattleUnit* actor, std::int32_t kind,
                            const MasterRecord* command, const MasterRecord* item) override;
    void SetNegativeAmount(bool negative) override { negativeAmount_ = negative; }
    // Nothing reached the foe: there is nothing to answer.
    void NotifyNoEffect() override {}

    bool IsActing() const { return acting_; }
    bool HasNegativeAmount() const { return negativeAmount_; }

private:
    EnemyAiController* Controller() const;

    BattleUnit& unit_;
    bool acting_ = false;
    bool negativeAmount_ = false;
};

}  // namespace game
