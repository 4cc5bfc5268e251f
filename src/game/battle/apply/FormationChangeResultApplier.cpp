/*
 * Swaps the foes in battle for another formation over several polls, so that loading does not
 * stall the battle. Begin starts the load and registers the states, and each IsFinished call
 * advances them. The two unit lists carry the swap: the old foes are noted before the roster is
 * emptied, the new ones are read from it after spawning, and both are needed for the flicker. The
 * old views outlive their roster entries and are destroyed at the very end.
 */
#include "game/battle/apply/FormationChangeResultApplier.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/data/master/EnemyRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// Throws with the caller's name in the message instead of returning null, so the callers use the
// reference unchecked.
BattleObjectSpawner& RequireSpawner(const char* caller) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the battle has no object spawner", caller));
    return *spawner;
}

}  // namespace

void FormationChangeResultApplier::Begin() {
    BattleObjectSpawner& spawner = RequireSpawner("FormationChangeResultApplier::Begin");
    // The formation has to be set before the preload, which takes no argument and works on the
    // spawner's current one.
    spawner.SetFormation(GetParameterA());
    spawner.PreloadFormation();
    // The old foes must be noted in this state, because SpawnNewEnemies clears the roster on
    // entering the next one.
    states_.AddState(
        kWaitingState, [this]() { oldEnemies_ = BattleManager::Instance().GetEnemyUnits(); },
        [this]() {
            if (RequireSpawner("FormationChangeResultApplier::IsFinished").IsReady())
                states_.ChangeState(kFlickerState);
        });
    states_.AddState(
        kFlickerState, [this]() { SpawnNewEnemies(); },
        [this]() {
            if (Flicker())
                states_.ChangeState(kDoneState);
        });
    states_.AddState(kDoneState, [this]() { RemoveOldEnemies(); });
    // Entered last, once all three states are registered.
    states_.ChangeState(kWaitingState);
}

bool FormationChangeResultApplier::IsFinished() {
    states_.Update();
    return states_.HasCurrentState() && states_.CurrentKey() == kDoneState;
}

void FormationChangeResultApplier::SpawnNewEnemies() {
    BattleManager& battle = BattleManager::Instance();
    // Must come before the spawning, or the list read back at the end would mix old and new foes.
    battle.GetRoster().RemoveAllEnemies();
    const auto& spawn = BattleStageSeams::Current().spawnEnemy;
    for (const MonsterData& slot :
         RequireSpawner("FormationChangeResultApplier::SpawnNewEnemies").GetFormation().GetSlots()) {
        const auto* monster = dynamic_cast<const EnemyRecord*>(slot.monster);
        if (monster == nullptr)
            continue;
        // A slot that cannot be filled is logged and passed over, so the change goes on with fewer
        // foes. Without a spawn function this happens for each slot that has a monster.
        if (!spawn || spawn(*monster, slot.slotNumber, battle.enemyRoot) == nullptr)
            eng::Debug::LogError(
                fmt::format("FormationChangeResultApplier: monster {} could not be placed on slot {}",
                            monster->GetId(), slot.slotNumber));
    }
    SummonResultApplier::RestartSlotScripts();
    newEnemies_ = battle.GetEnemyUnits();
}

bool FormationChangeResultApplier::Flicker() {
    flickerTimer_ += eng::Time::deltaTime();
    const bool oldShown = std::fmod(flickerTimer_, kFlickerPeriod) > kFlickerPeriod / 2.0f;
    SetViewActive(oldEnemies_, oldShown);
    SetViewActive(newEnemies_, !oldShown);
    return flickerTimer_ > flickerDuration_;
}

// Units that are null or have no view object are skipped.
void FormationChangeResultApplier::SetViewActive(const std::vector<BattleUnit*>& units, bool active) {
    for (const BattleUnit* unit : units)
        if (eng::GameObject* view = unit == nullptr ? nullptr : BattleController::ViewObjectOf(*unit))
            view->SetActive(active);
}

void FormationChangeResultApplier::RemoveOldEnemies() {
    for (const BattleUnit* unit : oldEnemies_)
        if (eng::GameObject* view = unit == nullptr ? nullptr : BattleController::ViewObjectOf(*unit))
            eng::Object::Destroy(view);
    // The actor's queued actions are cancelled while the action still points to it; clearing the
    // pointer first would leave nothing to cancel by.
    BattleAction& action = RequireAction("FormationChangeResultApplier::RemoveOldEnemies");
    if (action.actor != nullptr)
        BattleUtility::CancelUnitActions(*action.actor, 0);
    // The actor (mostly one of the old foes) is gone: the rest of the action goes on without it.
    action.actor = nullptr;
}

}  // namespace game
