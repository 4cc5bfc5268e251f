/*
 * Supplies shared tests on units and window candidates, and applies the unit tests to an action's
 * targets and to the enemies' conditions. Each callback is a function-local static returned by
 * reference. The target filter uses the lenient test, which passes over missing units, while
 * marking and unmarking use the strict one, which throws on them. Both look up the same master
 * record and compare it by pointer, so unmarking finds the entry that marking added.
 */
#include "game/battle/core/BattleWindowCallbacks.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The unit is dereferenced without a check, so callers must rule out null first.
bool CanAct(const BattleUnit* unit) {
    return !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr);
}

bool CanActRequired(const BattleUnit* unit) {
    if (unit == nullptr || unit->GetParameters() == nullptr)
        throw eng::NullReferenceException("BattleWindowCallbacks: a unit without its parameters");
    return CanAct(unit);
}

// Null before the master data exists as well as when the record is not found; marking and
// unmarking then return 0.
const ConditionRecord* MarkRecord() {
    return MasterData::HasInstance()
               ? MasterData::Instance()->Get<ConditionRecord>(BattleWindowCallbacks::kMarkConditionRecordId)
               : nullptr;
}

}  // namespace

const BattleWindowCallbacks::UnitPredicate& BattleWindowCallbacks::CanActOrMissing() {
    static const UnitPredicate callback = [](const BattleUnit* unit) {
        return unit != nullptr && unit->GetParameters() != nullptr && CanAct(unit);
    };
    return callback;
}

const BattleWindowCallbacks::UnitPredicate& BattleWindowCallbacks::CanActForMark() {
    static const UnitPredicate callback = &CanActRequired;
    return callback;
}

const BattleWindowCallbacks::UnitPredicate& BattleWindowCallbacks::CanActForUnmark() {
    static const UnitPredicate callback = &CanActRequired;
    return callback;
}

const BattleWindowCallbacks::CandidatePredicate& BattleWindowCallbacks::IsKindOneForFirstSearch() {
    static const CandidatePredicate callback = [](const BattleAction* candidate) {
        return candidate != nullptr && candidate->kind == kCandidateKind;
    };
    return callback;
}

const BattleWindowCallbacks::CandidatePredicate& BattleWindowCallbacks::IsKindOneForSecondSearch() {
    static const CandidatePredicate callback = [](const BattleAction* candidate) {
        return candidate != nullptr && candidate->kind == kCandidateKind;
    };
    return callback;
}

const BattleWindowCallbacks::EntryObject& BattleWindowCallbacks::HeldObject() {
    static const EntryObject callback = [](const ObjectEntry* entry) {
        // Only the entry itself is checked: one that holds an empty reference returns that empty
        // reference.
        if (entry == nullptr)
            throw eng::NullReferenceException(
                "BattleWindowCallbacks: a missing entry of a battle object's list");
        return entry->object;
    };
    return callback;
}

bool BattleWindowCallbacks::KeepTargetsAbleToAct(BattleAction& action) {
    const MasterRecord* command = action.GetFirstCommand();
    if (command == nullptr || command->GetId() != kTargetCheckCommandId)
        return false;
    BattleAction::UnitList able;
    // Filtered into a separate list so that the action's targets stay untouched when nobody
    // passes. Of three targets with one unable to act, two stay in their order and the result is
    // false; with all three unable, all three stay and the result is true. An empty target list
    // also gives true.
    std::copy_if(action.targets.begin(), action.targets.end(), std::back_inserter(able), CanActOrMissing());
    if (able.empty())
        return true;
    action.targets = std::move(able);
    return false;
}

int BattleWindowCallbacks::MarkAbleEnemies() {
    const ConditionRecord* mark = MarkRecord();
    if (mark == nullptr)
        return 0;
    int changed = 0;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        if (!CanActForMark()(unit))
            continue;
        auto& conditions = unit->GetParameters()->Conditions();
        // Keeps a second call from adding the mark twice. With four enemies, one unable to act and
        // one already marked, two are changed and 2 is returned.
        if (std::find(conditions.begin(), conditions.end(), mark) != conditions.end())
            continue;
        conditions.push_back(mark);
        ++changed;
    }
    return changed;
}

int BattleWindowCallbacks::UnmarkAbleEnemies() {
    const ConditionRecord* mark = MarkRecord();
    if (mark == nullptr)
        return 0;
    int changed = 0;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        // An enemy that can no longer act is passed over and keeps a mark it got earlier.
        if (!CanActForUnmark()(unit))
            continue;
        auto& conditions = unit->GetParameters()->Conditions();
        const auto held = std::find(conditions.begin(), conditions.end(), mark);
        if (held == conditions.end())
            continue;
        conditions.erase(held);
        ++changed;
    }
    return changed;
}

}  // namespace game
