#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/core/ActionResultHandler.h"
#include "game/battle/effects/BattleEffectLoad.h"

namespace game {

class BattleAction;
class BattleGraphicRecord;
class BattleObjectSpawner;
class BattleUnit;
class EnemyAnimator;

// Changes how the foe targets look (effect kind 57): parameter B names the sprite record whose body and
// shadow sprites (ints 1, 2 and 3, 4 their sizes) they take, C the battle effect played first, A the look id
// their statuses keep. The compute step starts loading both; the done poll waits for the spawner and the
// effect, prepares every foe's swap, plays the effect on the first target and, once the launcher's stage
// has finished, swaps the sprites. Party targets keep their look and their sprites. A sprite record the
// tables lack is a KeyNotFoundException; no battle spawner or effect launcher a NullReferenceException.
class LookChangeResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 57;

    // The compute step loads instead of computing: this applier has no results.
    void Prepare() override { LoadAssets(); }
    // The apply step.
    void Start() override { SetLookIds(); }
    bool HasDoneTest() const override { return true; }
    // Ready (loaded, swaps prepared), then the effect started once, then the swaps applied.
    bool IsDone() override;

    // Starts the effect's load and the sprite record's preload once.
    void LoadAssets();
    // LoadAssets when it has not run; false while the spawner or the effect loads, then the swaps are
    // prepared (once) and true.
    bool IsReady();
    void PrepareSwaps();
    void StartEffect();
    // False while the launcher's stage plays; then every foe target shows its prepared sprites.
    bool ApplySwaps();
    void SetLookIds();

    // --- shared with the transform ---
    // The foe's animator of the unit; null for a party unit or a unit without pictures.
    static EnemyAnimator* EnemyAnimatorOf(const BattleUnit* unit);
    // Every unit's foe animator prepares the sprite record's body and shadow sprites at its sizes; a unit
    // without one is skipped, or ends the walk with stopAtOther.
    static void PrepareSwapsFor(const BattleGraphicRecord& record, const std::vector<BattleUnit*>& units,
                                bool stopAtOther);
    // The prepared swaps shown, once the launcher's stage has finished (false before, nothing changed).
    static bool ApplySwapsFor(const std::vector<BattleUnit*>& units, bool stopAtOther, const char* caller);
    // The loaded effect played from the action's actor on its first target, unflipped.
    static void PlayOnFirstTarget(BattleAction& action, BattleEffectLoad& effect, const char* caller);
    static BattleObjectSpawner& RequireSpawner(const char* caller);

private:
    BattleEffectLoad effect_;
    bool ready_ = false;
    bool started_ = false;
    bool applied_ = false;
};

}  // namespace game
