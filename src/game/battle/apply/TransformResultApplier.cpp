/*
 * Turns foes into another monster along two paths: ApplyTransform replaces record and status at
 * once, while loading, effect and sprite swap advance a step at a time through the IsDone poll.
 * Compute comes first on both, fixing the monster and the HP to carry over. The ready, played and
 * done flags are set once and not cleared here, so one object serves one transformation.
 */
#include "game/battle/apply/TransformResultApplier.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "game/battle/apply/LookChangeResultApplier.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void TransformResultApplier::Compute() {
    // The monster pointer doubles as the mark that this step has run. It ends the mutual calls
    // between Compute and PrepareLoads, and it keeps the saved HP from being read again once the
    // targets have their new status.
    if (newMonster_ != nullptr)
        return;
    newMonster_ = RecordLookup::Find<EnemyRecord>(GetParameterA());
    if (newMonster_ == nullptr)
        throw eng::KeyNotFoundException("TransformResultApplier::Compute: no monster " +
                                        std::to_string(GetParameterA()));
    const BattleAction& action = RequireAction("TransformResultApplier::Compute");
    const BattleUnit* first = action.targets.empty() ? nullptr : action.targets.front();
    // One HP value serves all foes: with targets at 120 and 300 HP, both are given 120. Without a
    // first target or its parameters it is 0.
    savedHp_ =
        first != nullptr && first->GetParameters() != nullptr ? first->GetParameters()->GetCurrentHp() : 0;
    PrepareLoads();
}

void TransformResultApplier::PrepareLoads() {
    if (effect_.IsStarted())
        return;
    Compute();
    effect_.Load(GetParameterB());
    LookChangeResultApplier::RequireSpawner("TransformResultApplier::PrepareLoads")
        .RequestEnemy(*newMonster_);
}

bool TransformResultApplier::IsReady() {
    if (ready_)
        return true;
    PrepareLoads();
    // Polled on a line of its own: inside the condition below, a spawner still loading would cut
    // the test short and the effect would not be polled in that call.
    const bool effectLoaded = effect_.Poll();
    if (!LookChangeResultApplier::RequireSpawner("TransformResultApplier::IsReady").IsReady() ||
        !effectLoaded)
        return false;
    PrepareSpriteSwap();
    ready_ = true;
    return true;
}

void TransformResultApplier::PrepareSpriteSwap() {
    // A monster without a sprite record has nothing to swap to; the spawner's preload named the missing id.
    const auto* sprites = BattleObjectSpawner::FindMasterRecord<BattleGraphicRecord>(
        newMonster_->GetInt(BattleObjectSpawner::kMonsterSpriteColumn));
    if (sprites != nullptr)
        LookChangeResultApplier::PrepareSwapsFor(
            *sprites, RequireAction("TransformResultApplier::PrepareSpriteSwap").targets, true);
}

void TransformResultApplier::PlayEffect() {
    LookChangeResultApplier::PlayOnFirstTarget(RequireAction("TransformResultApplier::PlayEffect"), effect_,
                                               "TransformResultApplier::PlayEffect");
}

bool TransformResultApplier::IsEffectDone() {
    if (!LookChangeResultApplier::ApplySwapsFor(RequireAction("TransformResultApplier::IsEffectDone").targets,
                                                true, "TransformResultApplier::IsEffectDone"))
        return false;
    SummonResultApplier::RestartSlotScripts();
    return true;
}

void TransformResultApplier::ApplyTransform() {
    Compute();
    for (BattleUnit* target : RequireAction("TransformResultApplier::ApplyTransform").targets) {
        auto* enemy = dynamic_cast<EnemyBattleUnit*>(target);
        // With foe, party member, foe as targets, only the first foe changes. A null target ends
        // the walk in the same way.
        if (enemy == nullptr)
            return;
        auto status = std::make_unique<BattleUnitStatus>();
        status->InitFromMaster(*newMonster_);
        // Must follow InitFromMaster, which brings the maximum that the HP is clamped to. Each foe
        // owns a status of its own, handed over by the move below.
        status->SetCurrentHp(savedHp_);
        enemy->Transform(newMonster_, std::move(status));
    }
}

bool TransformResultApplier::IsDone() {
    if (done_)
        return true;
    if (!IsReady())
        return false;
    if (!played_) {
        // Set before the call, so the effect is not started again by a later poll, even if playing
        // it throws.
        played_ = true;
        PlayEffect();
    }
    // Keeping the answer stops later polls from showing the swaps and restarting the slot scripts
    // a second time.
    done_ = IsEffectDone();
    return done_;
}

}  // namespace game
