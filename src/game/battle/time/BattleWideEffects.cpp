/*
 * Implements the battle-wide effects that act on many units at once, and the factory that makes
 * them by id. The barrier keeps a remaining capacity that each hit lowers, plus a record of the
 * latest absorption that stays readable for the popup until it is reset. The time stop keeps no
 * state of its own: it freezes and unfreezes gauges through the battle's time system under one
 * shared owner key.
 */
#include "game/battle/time/BattleWideEffects.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// Hands the same list to each party unit that has a reaction player and skips the rest; the
// barrier's end passes an empty list to take its mark away.
void SetPartyFirstMarks(const std::vector<std::int32_t>& marks) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (UnitReactionPlayer* player = unit == nullptr ? nullptr : UnitReactionPlayer::Of(*unit))
            player->SetFirstMarks(marks);
}

// The time system's gauges, when the battle runs the gauge time system; null otherwise.
BattleTimeSystem* GaugeSystem() {
    return dynamic_cast<BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem());
}

template <class Action>
void ForEachUnit(Action action) {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr)
            action(*unit);
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr)
            action(*unit);
}

}  // namespace

// --- barrier ------------------------------------------------------------------------------------------

void BarrierEffect::Start() {
    // The source is untyped, so the cast below relies on the starter having supplied a 32-bit int.
    // Only its absence can be detected.
    if (source == nullptr)
        throw eng::NullReferenceException("BarrierEffect::Start: the barrier was started without a capacity");
    capacity = *static_cast<const std::int32_t*>(source.get());
    SetPartyFirstMarks({GameConstants::GetInt(kReactionMarkKey)});
}

void BarrierEffect::End() {
    Clear();
    collectedTargets.clear();
    SetPartyFirstMarks({});
}

// A hit is absorbed whole, even the one that breaks the barrier. From capacity 100, damage 30
// leaves 70; a following 90 sets capacity to 0 and finished to true, with absorbedAmount at 90.
// The amount is overwritten by each hit, not summed.
void BarrierEffect::Absorb(std::int32_t damage) {
    absorbedAmount = damage;
    absorbedThisAction = true;
    Log("Barrier: capacity " + std::to_string(capacity));
    Log("Barrier: absorbs " + std::to_string(damage));
    if (damage < capacity) {
        capacity -= damage;
        Log("Barrier: " + std::to_string(capacity) + " left");
    } else {
        capacity = 0;
        finished = true;
        Log("Barrier: broken");
    }
}

void BarrierEffect::CollectPendingTargets(const CharacterParameter* parameters) {
    // Parameters without a unit, or a unit without a pending action, add nothing. Targets are
    // appended without a duplicate check, and the list grows over calls until End empties it.
    const BattleUnit* unit = BattleUtility::FindUnitOf(parameters);
    if (unit == nullptr)
        return;
    const BattleAction* pending = BattleManager::Instance().GetActionQueue().GetPendingAction(unit);
    if (pending == nullptr)
        return;
    // Only units still in the battle, with their parameters, take part.
    for (BattleUnit* target : pending->targets)
        if (target != nullptr && !target->IsRemoved() && target->GetParameters() != nullptr)
            collectedTargets.push_back(target);
}

std::optional<std::int32_t> BarrierEffect::ShowAbsorbed(BattleUnit* unit) const {
    if (!absorbedThisAction || absorbedAmount <= 0 || unit == nullptr)
        return std::nullopt;
    return BattleUtility::ShowHpPopup(unit, absorbedAmount, false, false).shownValue;
}

// Absorb raises the flag and only this lowers it, so it has to run between actions for
// ShowAbsorbed to speak of the current one.
void BarrierEffect::ResetAbsorbed() {
    absorbedThisAction = false;
    absorbedAmount = 0;
}

// --- time stop ----------------------------------------------------------------------------------------

const void* TimeStopEffect::FreezeOwner() {
    // The address of the static is the key and its value is never read. Being one per program, it
    // lets a different TimeStopEffect object lift the freezes.
    static const char owner = 0;
    return &owner;
}

void TimeStopEffect::Start() {
    BattleTimeSystem* gauges = GaugeSystem();
    // Without the gauge time system there are no gauges to stop, so the effect starts and ends
    // without doing anything.
    if (gauges == nullptr)
        return;
    ForEachUnit([gauges](BattleUnit& unit) { gauges->FreezeGauge(unit, FreezeOwner()); });
}

void TimeStopEffect::End() {
    BattleTimeSystem* gauges = GaugeSystem();
    if (gauges == nullptr)
        return;
    ForEachUnit([gauges](BattleUnit& unit) { gauges->UnfreezeGauge(unit, FreezeOwner()); });
}

// --- factory ------------------------------------------------------------------------------------------

std::unique_ptr<BattleWideEffect> BattleEffectFactory::Create(std::int32_t id) const {
    switch (id) {
        case BarrierEffect::kId:
            return std::make_unique<BarrierEffect>();
        case TimeStopEffect::kId:
            return std::make_unique<TimeStopEffect>();
        default:
            return nullptr;
    }
}

}  // namespace game
