/*
 * Settles at the start which command the unit is to repeat and hands its id to the behaviour
 * installed for the unit. The search goes through three sources in order and stops at the first
 * that fits, so the id stays fixed until the next start, even when the queue changes afterwards.
 * The end rebuilds the controller's behaviour only when PartnerAbsent allows it, but stops the
 * effect in either case.
 */
#include "game/battle/units/ConditionBehaviour619.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

constexpr int kRepeatIdColumn = 0;
constexpr int kRepeatKindColumn = 4;

bool IsLinkedKind(const MasterRecord* command) {
    return MasterRecord::IntOrZero(command, kRepeatKindColumn) == ConditionBehaviour619::kLinkedKind;
}

// Whether the actor is a party unit of the same character as the unit.
bool IsRepeatingCharacter(const BattleUnit* actor, const BattleUnit& unit) {
    if (actor == nullptr || !actor->IsPartyUnit() || actor->GetCharacter() == nullptr ||
        unit.GetCharacter() == nullptr)
        return false;
    return actor->GetCharacter()->GetCharacterId() == unit.GetCharacter()->GetCharacterId();
}

}  // namespace

// Needs a unit: OnStart checks for null before it calls this.
std::int32_t ConditionBehaviour619::FindLinkedCommandId() const {
    const BattleUnit& unit = *GetUnit();
    if (IsLinkedKind(unit.auxObjectC))
        return MasterRecord::IntOrZero(unit.auxObjectC, kRepeatIdColumn);
    const BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    const auto& waiting = queue.GetNormalQueue();
    // Runs from the back, so of two matching waiting actions the one queued later wins. Both the
    // command's kind and the actor's character must match; a foe, or an actor without a character,
    // does not.
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        const BattleAction* action = it->get();
        if (action != nullptr && IsLinkedKind(action->GetFirstCommand()) &&
            IsRepeatingCharacter(action->actor, unit))
            return MasterRecord::IntOrZero(action->GetFirstCommand(), kRepeatIdColumn);
    }
    // The last resort takes the running action's command whatever its kind and whoever its actor.
    if (const BattleAction* current = queue.GetCurrentAction())
        return MasterRecord::IntOrZero(current->GetFirstCommand(), kRepeatIdColumn);
    return 0;
}

void ConditionBehaviour619::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    // Cleared before the unit check, so that a start without a unit does not keep the id of an
    // earlier one.
    linkedCommandId_ = 0;
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    linkedCommandId_ = FindLinkedCommandId();
    const bool keepCurrent = BattleManager::Instance().GetEffectRegistry().HasId(kKeepBehaviourEffect);
    BattleLoopSeams::InstallLinkedCommandBehaviour(*unit, linkedCommandId_, keepCurrent);
}

void ConditionBehaviour619::OnEnd() {
    BattleUnit* unit = GetUnit();
    if (unit != nullptr && PartnerAbsent())
        if (BattleUnit::Controller* controller = unit->GetController())
            controller->RebuildBehaviour();
    StopConditionEffect();
}

}  // namespace game
