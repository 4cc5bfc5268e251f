#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/core/BattleSystemBase.h"

namespace game {

// The battle system of battle-system rule 1: no gauges, the battle runs in turns. Each turn the party units
// choose one after the other in party order and the foes once every idle party unit has chosen (the opening
// phase, the formation kind, may let only one side choose in the first turn); once every unit that has to
// choose has chosen, the chosen actions are sorted by order value (speed plus 0 to 40, at most 255; equal
// values keep their order), the priority actions (kind 5) put first, the foes' runs cut to the enemy-action
// limit, and all are handed to the queue together. The turn ends when the queue has played them. Main thread
// only.
class TurnOrderSystem : public BattleSystemBase {
public:
    // The effect-table value of a take-back command, the command kind that goes first and the one whose
    // party actions give the party condition 2, and the order value's cap and random bonus.
    static constexpr std::int32_t kTakeBackEffect = 18;
    static constexpr std::int32_t kPriorityKind = 5;
    static constexpr std::int32_t kGuardingKind = 6;
    static constexpr std::int32_t kGuardingCondition = 2;
    static constexpr std::int32_t kOrderCap = 255;
    static constexpr std::int32_t kOrderBonus = 40;

    void SetInitialGauges() override;
    bool CanStartAction(BattleUnit& unit) override;
    void SubmitAction(ActionPtr action) override;
    std::vector<ActionPtr> CollectReadyActions() override;
    // The take-back command: the latest party member's choice is undone.
    void ApplyQueueInput() override { UndoRecentChoice(); }
    void AfterCollect() override { LimitEnemyActions(); }
    bool IsUnitWaiting(const BattleUnit& unit) const override;
    // The turn ends once the queue has played the actions collected for it: tried at each turn step after a
    // collection handed some over. Before that the turn is still being chosen (and, in the first turn, the
    // opening phase holds), so the step leaves it alone.
    void OnTurnStep() override {
        if (handedOver_)
            EndTurn();
    }
    void Reset() override;

    bool IsCollecting() const { return collecting_; }
    bool GetSystemFlag() const override { return collecting_; }
    std::int32_t GetPhase() const { return phase_; }
    // The turns ended since the battle began (each writes "turn order: turn N ends" to the battle log).
    std::int32_t GetTurnsEnded() const { return turnsEnded_; }
    void SetPhase(std::int32_t phase) { phase_ = phase; }
    const std::vector<ActionPtr>& GetActionList() const { return actionList_; }
    // False while the actions are collected; else whether the unit has chosen nothing yet this turn.
    bool CanChoose(const BattleUnit& unit) const;

    // The order value of an action: its actor's speed (P5) plus 0 to 40, at most 255; drawn each time.
    static std::int32_t OrderValue(const BattleAction& action);

    void UndoRecentChoice();
    void LimitEnemyActions();
    void MovePriorityFirst();
    // Ends the turn once the action queue is empty: the party loses condition 2, every unit's trigger-1
    // behaviours fire, and choosing starts again (the opening phase over).
    void EndTurn();
    // The party holds condition 2 while a party action of kind 6 is chosen, and not otherwise.
    void SyncPartyCondition();
    static void RemovePartyCondition(BattleUnit& unit);

private:
    bool HasChosen(const BattleUnit& unit) const;

    std::int32_t phase_ = 0;
    bool collecting_ = false;
    // A collection handed the turn's actions to the queue; the turn ends once the queue is empty again.
    bool handedOver_ = false;
    std::int32_t enemyActionCount_ = 0;
    std::int32_t turnsEnded_ = 0;
    std::vector<ActionPtr> actionList_;
};

}  // namespace game
