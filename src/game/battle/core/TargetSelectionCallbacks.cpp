/*
 * Answers yes-or-no questions about units, condition records and condition ids for target
 * selection, and draws one random enemy that can act. The unit tests read either the condition
 * list in the unit's parameters or its condition behaviours, while the record and id tests work on
 * a ConditionRecord directly. Each predicate is a function-local static without captures, so
 * callers share one object that carries no battle state. The two helpers for conditions turn
 * missing data into exceptions instead of a false answer.
 */
#include "game/battle/core/TargetSelectionCallbacks.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

const BattleUtility::ConditionList& TargetConditionsOf(const BattleUnit* unit) {
    if (unit == nullptr || unit->GetParameters() == nullptr)
        throw eng::NullReferenceException("TargetSelectionCallbacks: a unit without its parameters");
    return unit->GetParameters()->Conditions();
}

const ConditionRecord& TargetRequiredRecord(const ConditionRecord* record) {
    if (record == nullptr)
        throw eng::NullReferenceException("TargetSelectionCallbacks: a missing condition record");
    return *record;
}

// The search ends at the first match, so a null record throws only when it comes before one. An
// empty list gives false.
bool TargetHolds(const BattleUnit* unit, std::int32_t conditionId) {
    const auto& conditions = TargetConditionsOf(unit);
    return std::any_of(conditions.begin(), conditions.end(), [conditionId](const ConditionRecord* record) {
        return TargetRequiredRecord(record).GetConditionId() == conditionId;
    });
}

}  // namespace

// The null test comes before the rule is asked, so a missing unit throws and is not counted as
// unable to act.
const TargetSelectionCallbacks::UnitPredicate& TargetSelectionCallbacks::CanAct() {
    static const UnitPredicate callback = [](const BattleUnit* unit) {
        if (unit == nullptr)
            throw eng::NullReferenceException("TargetSelectionCallbacks: a missing unit");
        return !BattleUtility::IsUnitUnableToAct(unit);
    };
    return callback;
}

const TargetSelectionCallbacks::UnitPredicate& TargetSelectionCallbacks::Holds423() {
    static const UnitPredicate callback = [](const BattleUnit* unit) { return TargetHolds(unit, 423); };
    return callback;
}

const TargetSelectionCallbacks::UnitPredicate& TargetSelectionCallbacks::Holds433() {
    static const UnitPredicate callback = [](const BattleUnit* unit) { return TargetHolds(unit, 433); };
    return callback;
}

const TargetSelectionCallbacks::UnitPredicate& TargetSelectionCallbacks::Holds674() {
    static const UnitPredicate callback = [](const BattleUnit* unit) { return TargetHolds(unit, 674); };
    return callback;
}

const TargetSelectionCallbacks::UnitPredicate& TargetSelectionCallbacks::HasNoFlaggedCondition() {
    static const UnitPredicate callback = [](const BattleUnit* unit) {
        const auto& conditions = TargetConditionsOf(unit);
        // An empty list gives true, and the first record whose int 20 is 1 settles the answer as
        // false.
        return std::none_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
            return TargetRequiredRecord(record).GetInt20() == 1;
        });
    };
    return callback;
}

// Reads the behaviours attached to the unit and not its condition records, so it answers a
// different question from the Holds tests.
const TargetSelectionCallbacks::UnitPredicate& TargetSelectionCallbacks::HasBehaviour606() {
    static const UnitPredicate callback = [](const BattleUnit* unit) {
        if (unit == nullptr)
            throw eng::NullReferenceException("TargetSelectionCallbacks: a missing unit");
        const auto& behaviours = unit->GetConditionBehaviours();
        return std::any_of(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
            if (behaviour == nullptr)
                throw eng::NullReferenceException("TargetSelectionCallbacks: a missing condition behaviour");
            return behaviour->GetConditionId() == 606;
        });
    };
    return callback;
}

const TargetSelectionCallbacks::RecordPredicate& TargetSelectionCallbacks::IsCondition423() {
    static const RecordPredicate callback = [](const ConditionRecord* record) {
        return TargetRequiredRecord(record).GetConditionId() == 423;
    };
    return callback;
}

const TargetSelectionCallbacks::RecordPredicate& TargetSelectionCallbacks::IsCondition433() {
    static const RecordPredicate callback = [](const ConditionRecord* record) {
        return TargetRequiredRecord(record).GetConditionId() == 433;
    };
    return callback;
}

// The argument is a record key, not the condition id itself: the record is looked up first and its
// own condition id is then compared with 433.
const TargetSelectionCallbacks::IdPredicate& TargetSelectionCallbacks::NamesCondition433() {
    static const IdPredicate callback = [](std::int32_t id) {
        return MasterData::GetRequired<ConditionRecord>(id).GetConditionId() == 433;
    };
    return callback;
}

// Every enemy passes through CanAct before the draw, so a null entry in the enemy list throws
// here.
std::vector<BattleUnit*> TargetSelectionCallbacks::PickAbleEnemy() {
    std::vector<BattleUnit*> able;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (CanAct()(unit))
            able.push_back(unit);
    // Leaving early keeps the draw from running with a bound of 0 and the index from reaching into
    // an empty vector.
    if (able.empty())
        return {};
    // The drawn number is used directly as an index, so it has to lie between 0 and size - 1: with
    // three able enemies, 0, 1 or 2.
    return {able[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(able.size())))]};
}

}  // namespace game
