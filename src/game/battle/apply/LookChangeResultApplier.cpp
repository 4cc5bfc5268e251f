/*
 * Swaps the battle sprites of enemy targets while an effect plays on the first one. Parameter B
 * names the sprite record, C the effect and A the look id that SetLookIds writes. IsDone drives
 * the sequence from poll to poll: load both assets, prepare the swaps, start the effect, then
 * apply the swaps once the effect's stage is finished. The flags ready_, started_ and applied_
 * keep each of these steps from being repeated.
 */
#include "game/battle/apply/LookChangeResultApplier.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

BattleObjectSpawner& LookChangeResultApplier::RequireSpawner(const char* caller) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        throw eng::NullReferenceException(std::string(caller) + ": the battle has no object spawner");
    return *spawner;
}

// Null for a missing unit, for a unit whose view is not a BattleUnitView and for an animator of
// another type; callers treat all three alike as "not an enemy".
EnemyAnimator* LookChangeResultApplier::EnemyAnimatorOf(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    const auto* view = dynamic_cast<const BattleUnitView*>(FindActorView(unit->GetView().get()));
    return view == nullptr ? nullptr : dynamic_cast<EnemyAnimator*>(view->GetAnimator());
}

// Hands each enemy animator the new sprites without showing them yet. With stopAtOther the first
// unit lacking such an animator ends the loop, units before it staying prepared; otherwise it is
// just passed over.
void LookChangeResultApplier::PrepareSwapsFor(const BattleGraphicRecord& record,
                                              const std::vector<BattleUnit*>& units, bool stopAtOther) {
    const BattleObjectSpawner& spawner = RequireSpawner("LookChangeResultApplier::PrepareSwapsFor");
    eng::Sprite* body = spawner.GetSprite(record);
    eng::Sprite* shadow = spawner.FindAlternateSprite(record);
    // Ints 1 and 2 of the record are the body's width and height, ints 3 and 4 the shadow's.
    const eng::Vector2 bodySize{static_cast<float>(record.GetInt(1)), static_cast<float>(record.GetInt(2))};
    const eng::Vector2 shadowSize{static_cast<float>(record.GetInt(3)), static_cast<float>(record.GetInt(4))};
    for (const BattleUnit* unit : units) {
        EnemyAnimator* animator = EnemyAnimatorOf(unit);
        if (animator != nullptr)
            animator->PrepareSpriteSwap(body, shadow, bodySize, shadowSize);
        else if (stopAtOther)
            return;
    }
}

// False means the stage is still running and nothing was swapped, so the caller has to ask again.
// True says only that the moment has come, even if no unit had an animator to swap.
bool LookChangeResultApplier::ApplySwapsFor(const std::vector<BattleUnit*>& units, bool stopAtOther,
                                            const char* caller) {
    if (!BattleManager::Instance().RequireEffectLauncher(caller).IsStageFinished())
        return false;
    for (const BattleUnit* unit : units) {
        EnemyAnimator* animator = EnemyAnimatorOf(unit);
        if (animator != nullptr)
            animator->ApplySpriteSwap();
        else if (stopAtOther)
            break;
    }
    return true;
}

void LookChangeResultApplier::PlayOnFirstTarget(BattleAction& action, BattleEffectLoad& effect,
                                                const char* caller) {
    BattleEffectLauncher& launcher = BattleManager::Instance().RequireEffectLauncher(caller);
    // The launcher has to be given the action and the effect data before it can play, so the
    // effect must be loaded by now; IsDone sees to that by passing IsReady first.
    launcher.SetupFromAction(&action, effect.GetData(), eng::Vector3::zero());
    launcher.PlayOnFirstTarget(0);
}

void LookChangeResultApplier::LoadAssets() {
    // The effect's state guards both requests, which are made together, so repeated polls do not
    // ask for the sprite again.
    if (effect_.IsStarted())
        return;
    effect_.Load(GetParameterC());
    RequireSpawner("LookChangeResultApplier::LoadAssets").RequestSpriteRecord(GetParameterB());
}

bool LookChangeResultApplier::IsReady() {
    if (ready_)
        return true;
    LoadAssets();
    // Polled into a variable ahead of the test: inside the condition, a spawner that is not ready
    // would cut the poll short and hold up the effect's loading.
    const bool effectLoaded = effect_.Poll();
    if (!RequireSpawner("LookChangeResultApplier::IsReady").IsReady() || !effectLoaded)
        return false;
    PrepareSwaps();
    // Set only after the swaps are prepared, so an exception from there leaves the applier not
    // ready.
    ready_ = true;
    return true;
}

void LookChangeResultApplier::PrepareSwaps() {
    const auto* record = BattleObjectSpawner::FindMasterRecord<BattleGraphicRecord>(GetParameterB());
    if (record == nullptr)
        throw eng::KeyNotFoundException("LookChangeResultApplier::PrepareSwaps: no sprite record " +
                                        std::to_string(GetParameterB()));
    PrepareSwapsFor(*record, RequireAction("LookChangeResultApplier::PrepareSwaps").targets, false);
}

void LookChangeResultApplier::StartEffect() {
    PlayOnFirstTarget(RequireAction("LookChangeResultApplier::StartEffect"), effect_,
                      "LookChangeResultApplier::StartEffect");
}

bool LookChangeResultApplier::ApplySwaps() {
    return ApplySwapsFor(RequireAction("LookChangeResultApplier::ApplySwaps").targets, false,
                         "LookChangeResultApplier::ApplySwaps");
}

void LookChangeResultApplier::SetLookIds() {
    for (BattleUnit* target : RequireAction("LookChangeResultApplier::SetLookIds").targets) {
        BattleUnitStatus* status = target == nullptr ? nullptr : target->GetParameters();
        // Party members keep their look id; only other statuses take parameter A.
        if (status != nullptr && dynamic_cast<PartyMemberStatus*>(status) == nullptr)
            status->lookId = GetParameterA();
    }
}

bool LookChangeResultApplier::IsDone() {
    if (applied_)
        return true;
    if (!IsReady())
        return false;
    if (!started_) {
        // Set before the call so that the effect is started at most once, even if starting it
        // throws.
        started_ = true;
        StartEffect();
    }
    // Tried in the same poll that starts the effect and again in each later one until the stage is
    // finished; from then on the early return above keeps the swaps from being applied twice.
    applied_ = ApplySwaps();
    return applied_;
}

}  // namespace game
