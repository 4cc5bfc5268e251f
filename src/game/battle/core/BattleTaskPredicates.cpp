/*
 * Answers yes-or-no questions about records, units, behaviours and actions. Some tests run at
 * once; others come back as closures that carry an actor or a command id into a later search. The
 * unmarked-command test and SetMark work as a pair: once the caller marks a match, a repeated
 * search for the same id passes over it and finds the next one.
 */
#include "game/battle/core/BattleTaskPredicates.h"

#include "game/battle/core/IdBehaviourBase.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr int kTaskRecordColumn = 6;

// A missing command becomes an empty optional instead of a number, so it cannot be confused with a
// real id.
std::optional<std::int32_t> FirstCommandIdOf(const BattleAction& action) {
    const MasterRecord* command = action.GetFirstCommand();
    return command == nullptr ? std::nullopt : std::optional<std::int32_t>(command->GetId());
}

}  // namespace

bool BattleTaskPredicates::IsColumn6OneOrThree(const MasterRecord& record) {
    const std::int32_t value = record.GetInt(kTaskRecordColumn);
    return value == 1 || value == 3;
}

bool BattleTaskPredicates::StatusCanAct(const BattleUnit* unit) {
    // A null unit is not refused here: it is passed on as a null status, and the utility decides
    // the answer.
    return !BattleUtility::IsUnableToAct(unit != nullptr ? unit->GetParameters() : nullptr, nullptr);
}

bool BattleTaskPredicates::UnitCanAct(const BattleUnit* unit) {
    return !BattleUtility::IsUnitUnableToAct(unit);
}

bool BattleTaskPredicates::IsGuardBehaviour(const std::shared_ptr<IdBehaviourBase>& behaviour) {
    return behaviour != nullptr && behaviour->GetConditionId() == kGuardCondition;
}

BattleTaskPredicates::UnitTest BattleTaskPredicates::TurnedTowards(const BattleUnit* actor) {
    // The closure holds a bare pointer and compares addresses. With a null actor it accepts a unit
    // that holds the condition and has no linked unit.
    return [actor](const BattleUnit* unit) {
        return unit != nullptr && BattleUtility::UnitHasConditionMatching(unit, kTurnedCondition) &&
               unit->GetLinkedUnit() == actor;
    };
}

BattleTaskPredicates::ActionTest BattleTaskPredicates::SameCommandUnmarked(
    std::optional<std::int32_t> commandId, Mark mark) {
    return [commandId, mark](const BattleAction* action) {
        // The two marks are independent: an action marked Flag105 still passes a search made with
        // Flag107.
        return action != nullptr && FirstCommandIdOf(*action) == commandId && !HasMark(*action, mark);
    };
}

BattleTaskPredicates::UnitTest BattleTaskPredicates::NotTheActorOf(const BattleAction& action) {
    // Only the actor pointer is taken out of the action, so the test can outlive the action and
    // does not notice a later change of its actor.
    const BattleUnit* actor = action.actor;
    return [actor](const BattleUnit* unit) {
        const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
        // The owner of the status is compared, not the unit passed in. A null unit is looked up
        // with a null status and passes unless that lookup answers the actor.
        return BattleUtility::FindUnitOfParameter(status) != actor;
    };
}

bool BattleTaskPredicates::HasMark(const BattleAction& action, Mark mark) {
    return mark == Mark::Flag105 ? action.factoryMatched105 : action.factoryMatched107;
}

void BattleTaskPredicates::SetMark(BattleAction& action, Mark mark) {
    (mark == Mark::Flag105 ? action.factoryMatched105 : action.factoryMatched107) = true;
}

}  // namespace game
