#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/tasks/BattleActionTask.h"

namespace game {

class BattleUnit;
class MenuCursor;

// The task of command 141 (kinds 1, 2, 13 and 504 without the chain flag): a cursor runs over every unit,
// party candidates first, then the foes, and stops on a target drawn when the task got its action. It moves
// every 0.05 s for the first second, then every 0.5 s, and lands only on the drawn index; the hit step (the
// reactions) runs when it lands. A foe's controlled action, or one by character 12, skips the roulette: one
// random foe is the target, no cursor shows and no hit step runs. Without any candidate nothing is drawn:
// the roulette lands at once and the hit step is skipped (the closing phases still run). Without the menu
// host or its cursor prefab the roulette runs unseen. Main thread only.
class RouletteTargetTask : public BattleActionTask {
public:
    static constexpr const char* kName = "RouletteTargetTask";
    static constexpr float kFastStepSeconds = 0.05f;
    static constexpr float kSlowStepSeconds = 0.5f;
    static constexpr float kFastRunSeconds = 1.0f;
    // The character whose roulette is skipped, and the condition categories (int 6) that leave a party unit
    // out.
    static constexpr std::int32_t kSkippingCharacter = 12;
    static constexpr int kCategoryColumn = 6;

    // The base's step, then ChooseTarget.
    void SetAction(BattleAction* action) override;

    // A foe's controlled action, or one whose actor's character is number 12.
    static bool IsRouletteSkipped(const BattleAction& action);
    static bool IsRouletteShown(const BattleAction& action) { return !IsRouletteSkipped(action); }

    // Skipped: one random able foe is the target. Otherwise the candidates are gathered and the target is
    // the unit at a random index of the joined list (nothing drawn for an empty list, chosenIndex -1).
    void ChooseTarget();
    // The cursor over the actor's own entry, shown, the run not landed.
    void StartRoulette();
    void UpdateRoulette();
    void StepCursor();

    // The candidates joined: party candidates first.
    std::vector<BattleUnit*> Candidates() const;

    eng::Ref<MenuCursor> cursor;
    // The cursor's index in the joined list (kept by the task; the cursor shows it when there is one).
    std::int32_t cursorIndex = 0;
    std::int32_t chosenIndex = -1;
    std::vector<BattleUnit*> partyCandidates;
    std::vector<BattleUnit*> enemyCandidates;
    float stepTimer = 0.0f;
    float runTimer = 0.0f;
    bool landed = false;
    // The cursor's steps in this run (the landing line says how many it took).
    std::int32_t steps = 0;

protected:
    void OnPhaseStatesReady() override { BattleActionTask::OnPhaseStatesReady(); }
    void OnHitEnter() override { StartRoulette(); }
    void OnHitUpdate() override { UpdateRoulette(); }

private:
    void Advance();
    // The cursor over the candidate at the index; nothing without a cursor.
    void PlaceCursor(std::int32_t index);
    void SetCursorShown(bool shown);
};

}  // namespace game
