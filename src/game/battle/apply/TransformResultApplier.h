#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"
#include "game/battle/effects/BattleEffectLoad.h"

namespace game {

class EnemyRecord;

// Turns the foe targets into the monster of parameter A (effect kind 58), after the battle effect of
// parameter B: the compute step keeps the monster and the first target's current HP and starts loading the
// effect and the monster's pictures; the apply step gives every foe target, in order, a new status from the
// monster's record at that HP (clamped to its maximum) and the monster as its record. The done poll waits
// for the loads, prepares every foe's swap to the monster's sprite record (int 61), plays the effect on the
// first target and, once the stage has finished, swaps the sprites and restarts the slot scripts (none
// started when the new monsters have none). A party target ends both walks and keeps its status: a monster's
// status has no place on a party member. A monster the tables lack is a KeyNotFoundException.
class TransformResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 58;

    void Prepare() override { Compute(); }
    void Start() override { ApplyTransform(); }
    bool HasDoneTest() const override { return true; }
    bool IsDone() override;

    void Compute();
    // Starts the effect's load and the monster's preload once.
    void PrepareLoads();
    // PrepareLoads when needed; false while the spawner or the effect loads, then the swaps are prepared
    // (once) and true.
    bool IsReady();
    void PrepareSpriteSwap();
    void PlayEffect();
    // False while the stage plays; then the swaps are shown and the slot scripts restart.
    bool IsEffectDone();
    void ApplyTransform();

    const EnemyRecord* GetNewMonster() const { return newMonster_; }
    std::int32_t GetSavedHp() const { return savedHp_; }

private:
    BattleEffectLoad effect_;
    const EnemyRecord* newMonster_ = nullptr;
    std::int32_t savedHp_ = 0;
    bool ready_ = false;
    bool played_ = false;
    bool done_ = false;
};

}  // namespace game
