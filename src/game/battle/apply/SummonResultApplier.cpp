/*
 * Puts a new foe on an enemy slot in steps spread over the action. Prepare fixes the monster and
 * slot, records the hit or miss and requests the foe from the spawner; IsHitFrameReached waits for
 * that load, and the first IsDone poll creates the unit, later ones waiting until it is no longer
 * busy. Slot 0 stands for "no room" throughout: each step then skips the summon, and a miss popup
 * is shown instead. The static helpers keep no state of their own and can be called without a
 * summon applier.
 */
#include "game/battle/apply/SummonResultApplier.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void SummonResultApplier::Prepare() {
    monster_ = RecordLookup::Find<EnemyRecord>(GetParameterA());
    if (monster_ == nullptr)
        throw eng::KeyNotFoundException(
            fmt::format("SummonResultApplier: no monster record {} to summon", GetParameterA()));
    // A slot given by parameter B is used even when a foe stands on it, and that foe is replaced.
    // Only a search can end in 0, the miss.
    slot_ = GetParameterB() != 0 ? GetParameterB() : FindFreeSlot();

    // The result is given before the early return, so that a summon without a slot still records
    // its miss.
    GiveFirstTargetResult(*this, slot_ == 0);
    if (slot_ == 0)
        return;
    BattleManager& battle = BattleManager::Instance();
    // The request goes out now so that loading runs ahead of the spawn; IsHitFrameReached polls
    // the same spawner.
    if (BattleObjectSpawner* spawner = battle.GetSpawner())
        spawner->RequestEnemy(*monster_);
    // The foe still standing on the slot is about to be replaced: it no longer counts as active.
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (IsAtSlot(unit)) {
            if (auto* enemy = dynamic_cast<EnemyBattleUnit*>(unit))
                enemy->active = false;
            break;
        }
}

void SummonResultApplier::GiveFirstTargetResult(ActionResultHandler& applier, bool miss) {
    const BattleAction& action = applier.RequireAction("SummonResultApplier::GiveFirstTargetResult");
    auto result = std::make_shared<BasicActionResult>();
    result->Set(0, miss ? BasicActionResult::Miss : BasicActionResult::Hit, 0, nullptr, false);
    // emplace does not overwrite, which is how a target that already has a result keeps it.
    if (!action.targets.empty() && action.targets.front() != nullptr && applier.GetResults() != nullptr)
        applier.GetResults()->emplace(action.targets.front(), std::move(result));
}

std::shared_ptr<ActionResultHandler::Popup> SummonResultApplier::ShowMissOnActor(
    const ActionResultHandler& applier) {
    const BattleAction& action = applier.RequireAction("SummonResultApplier::ShowMissOnActor");
    BattleUtility::ShowHpPopup(action.actor, 0, false, true);
    // ShowFirst stores this record, and IsEnded holds the action open for as long as its alive
    // flag is set.
    return std::make_shared<Popup>(Popup{action.actor, 0, false, true, false});
}

bool SummonResultApplier::IsHitFrameReached() const {
    if (slot_ == 0)
        return true;
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    // A battle without a spawner has nothing to wait for and counts as ready.
    return spawner == nullptr || spawner->IsReady();
}

void SummonResultApplier::ShowFirst() {
    if (slot_ != 0)
        return;
    missPopup_ = ShowMissOnActor(*this);
}

bool SummonResultApplier::IsDone() {
    if (slot_ == 0 || spawnFailed_)
        return true;
    if (!spawned_) {
        // Set before the attempt, so the unit is tried once: a failed spawn ends the action
        // through spawnFailed_ and is not repeated at the next poll.
        spawned_ = true;
        if (monster_ == nullptr)
            throw eng::InvalidOperationException("SummonResultApplier::IsDone: the compute step has not run");
        spawnFailed_ = Spawn(*monster_, slot_) == nullptr;
        if (spawnFailed_)
            return true;
    }
    // The unit is looked up by slot at each poll, so no pointer to it is held between polls.
    const BattleUnit* unit = FindFoeAt(slot_);
    return unit != nullptr && !unit->IsBusy();
}

bool SummonResultApplier::IsAtSlot(const BattleUnit* unit) const {
    return unit != nullptr && unit->GetSlotIndex() == slot_;
}

BattleUnit* SummonResultApplier::FindFoeAt(std::int32_t slot) {
    // One local list supplies both begin and end, so the iterators belong to the same container.
    const std::vector<BattleUnit*> enemies = BattleManager::Instance().GetEnemyUnits();
    const auto found = std::find_if(enemies.begin(), enemies.end(), [slot](const BattleUnit* unit) {
        return unit != nullptr && unit->GetSlotIndex() == slot;
    });
    return found == enemies.end() ? nullptr : *found;
}

// The taken set lets a caller reserve slots that no unit occupies yet. With able foes on 1 and 2
// and one unable to act on 3, the result is 3; with 3 in the set as well and slot 4 empty, it is
// 4.
std::int32_t SummonResultApplier::FindFreeSlot(const std::set<std::int32_t>& taken) {
    std::set<std::int32_t> used = taken;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && !BattleUtility::IsUnitUnableToAct(unit))
            used.insert(unit->GetSlotIndex());
    for (std::int32_t slot = 1; slot <= kSlotCount; ++slot)
        if (used.count(slot) == 0)
            return slot;
    return 0;
}

void SummonResultApplier::StartSlotScripts() {
    if (!EventManager::HasInstance())
        return;
    EventManager& events = *EventManager::Instance();
    events.LoadSlotScripts();
    // A set of foes without slot scripts is no fault here: starting none would throw mid-action.
    bool anyLoaded = false;
    // One loaded slot is enough to allow the start, so the search stops at the first.
    for (std::int32_t slot = 1; slot <= kSlotCount && !anyLoaded; ++slot)
        anyLoaded = events.GetSlotContext(slot).IsLoaded();
    if (anyLoaded)
        events.StartLoadedSlotScripts();
}

void SummonResultApplier::RestartSlotScripts() {
    // The running scripts are stopped before StartSlotScripts loads the set again.
    if (EventManager::HasInstance())
        EventManager::Instance()->StopSlotScripts();
    StartSlotScripts();
}

BattleUnit* SummonResultApplier::PlaceFoe(const EnemyRecord& monster, std::int32_t slot,
                                          const BattleUnit* actor, bool copyHp) {
    BattleManager& battle = BattleManager::Instance();
    // The old foe goes first, because FindFoeAt returns the first unit on a slot and could
    // otherwise find the old one. It stays removed even if the spawn below fails.
    battle.GetRoster().RemoveEnemyBySlot(slot);
    const auto& spawn = BattleStageSeams::Current().spawnEnemy;
    // An unset spawn hook gives a null unit and takes the same logged failure path as a spawn that
    // returns none.
    BattleUnit* unit = spawn ? spawn(monster, slot, battle.enemyRoot) : nullptr;
    if (unit == nullptr) {
        eng::Debug::LogError(fmt::format("SummonResultApplier: monster {} could not be placed on slot {}",
                                         monster.GetId(), slot));
        return nullptr;
    }
    // The copy needs parameters on both units; without them the new foe keeps the HP it was made
    // with.
    if (copyHp && actor != nullptr && actor->GetParameters() != nullptr && unit->GetParameters() != nullptr)
        unit->GetParameters()->SetCurrentHp(actor->GetParameters()->GetCurrentHp());
    if (unit->GetMotionControl() != nullptr)
        unit->SetMotion(kEntranceMotion);
    return unit;
}

BattleUnit* SummonResultApplier::Spawn(const EnemyRecord& monster, std::int32_t slot) {
    const BattleAction& action = RequireAction("SummonResultApplier::Spawn");
    BattleUnit* unit = PlaceFoe(monster, slot, action.actor, GetParameterC() == kCopyActorHp);
    // The motion control is the sign that the foe has pictures; without it neither the entrance
    // nor the slot scripts start.
    if (unit != nullptr && unit->GetMotionControl() != nullptr)
        StartSlotScripts();
    return unit;
}

}  // namespace game
