#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/core/ActionResultHandler.h"
#include "game/core/StateMachine.h"

namespace game {

class BattleUnit;

// Replaces the whole enemy formation by the formation of parameter A: its compute step hands the formation
// to the battle's spawner and starts loading it; its done poll drives three states: 0 waits for the spawner
// (the foes in battle kept as the old ones), 1 takes the old foes off the roster, places the new formation's
// foes and restarts the slot scripts, then flickers old against new every 0.1 s until the flicker duration
// has passed, and 2 destroys the old foes' views and leaves the actor without actions, gauge or place in
// the action. The poll that reaches state 2 answers done.
class FormationChangeResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 37;
    static constexpr float kDefaultFlickerSeconds = 1.0f;
    // Old and new foes take turns every half period.
    static constexpr float kFlickerPeriod = 0.2f;
    static constexpr int kWaitingState = 0;
    static constexpr int kFlickerState = 1;
    static constexpr int kDoneState = 2;

    void Prepare() override { Begin(); }
    bool HasDoneTest() const override { return true; }
    bool IsDone() override { return IsFinished(); }

    void Begin();
    // One step of the states; true once state 2 is reached.
    bool IsFinished();
    // Adds the frame time and shows the old foes in the second half of each period, the new ones in the
    // first; true once the timer has passed the flicker duration.
    bool Flicker();

    int GetState() const { return states_.CurrentKey(); }
    float GetFlickerTimer() const { return flickerTimer_; }
    void SetFlickerDuration(float seconds) { flickerDuration_ = seconds; }
    const std::vector<BattleUnit*>& GetOldEnemies() const { return oldEnemies_; }
    const std::vector<BattleUnit*>& GetNewEnemies() const { return newEnemies_; }

private:
    void SpawnNewEnemies();
    void RemoveOldEnemies();
    static void SetViewActive(const std::vector<BattleUnit*>& units, bool active);

    StateMachine<int> states_;
    std::vector<BattleUnit*> oldEnemies_;
    std::vector<BattleUnit*> newEnemies_;
    float flickerDuration_ = kDefaultFlickerSeconds;
    float flickerTimer_ = 0.0f;
};

}  // namespace game
