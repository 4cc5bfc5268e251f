/*
 * Builds callbacks that list searches apply to battle units, condition behaviours and master-table
 * entries. Callbacks without captured values are function-local statics, made on first use and
 * handed out by reference; the capturing ones are made for each call and returned by value. The
 * QueryRequire helpers raise their errors when a callback runs, not when it is obtained.
 * PendingTargetParameters differs in that it does its work at once, reading the battle manager's
 * action queue and mapping the targets through ParametersOrNone.
 */
#include "game/battle/core/BattleQueryCallbacks.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

const BattleUnit& QueryRequireUnit(const BattleUnit* unit) {
    if (unit == nullptr)
        throw eng::NullReferenceException("BattleQueryCallbacks: a missing unit");
    return *unit;
}

BattleUnitStatus& QueryRequireParameters(const BattleUnit* unit) {
    BattleUnitStatus* parameters = QueryRequireUnit(unit).GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException("BattleQueryCallbacks: a unit without its parameters");
    return *parameters;
}

const MasterRecord& QueryRequireRecord(const BattleQueryCallbacks::MasterEntry& entry) {
    if (entry.second == nullptr)
        throw eng::NullReferenceException("BattleQueryCallbacks: a table entry without its record");
    return *entry.second;
}

const OwnedCharacter& QueryRequireCharacter(const BattleUnit* unit) {
    const OwnedCharacter* character = QueryRequireUnit(unit).GetCharacter();
    if (character == nullptr)
        throw eng::NullReferenceException("BattleQueryCallbacks: a party unit without its character");
    return *character;
}

bool QueryCanActRequired(const BattleUnit* unit) {
    return !BattleUtility::IsUnableToAct(&QueryRequireParameters(unit), nullptr);
}

bool QueryBehaviourIs(const IdBehaviourBase* behaviour, std::int32_t conditionId) {
    if (behaviour == nullptr)
        throw eng::NullReferenceException("BattleQueryCallbacks: a missing condition behaviour");
    return behaviour->GetConditionId() == conditionId;
}

}  // namespace

const BattleQueryCallbacks::UnitParameters& BattleQueryCallbacks::ParametersOf() {
    // The static is built on the first call and lives until the program ends, so callers may keep
    // the returned reference. The other cached callbacks follow the same pattern.
    static const UnitParameters callback = [](const BattleUnit* unit) {
        return QueryRequireUnit(unit).GetParameters();
    };
    return callback;
}

const BattleQueryCallbacks::UnitPredicate& BattleQueryCallbacks::HoldsCountedCondition() {
    static const UnitPredicate callback = [](const BattleUnit* unit) {
        return BattleUtility::HasCondition(QueryRequireParameters(unit).Conditions(), kCountedConditionId);
    };
    return callback;
}

const BattleQueryCallbacks::EntryPredicate& BattleQueryCallbacks::IsReplacementRecord() {
    static const EntryPredicate callback = [](const MasterEntry& entry) {
        return QueryRequireRecord(entry).GetId() == kReplacementRecordId;
    };
    return callback;
}

const BattleQueryCallbacks::EntryPredicate& BattleQueryCallbacks::IsSearchedRecord() {
    static const EntryPredicate callback = [](const MasterEntry& entry) {
        const MasterRecord& record = QueryRequireRecord(entry);
        // The column count is checked before column 0 is read, so a record without string columns
        // is simply no match.
        return record.StringColumnCount() > 0 && record.GetString(0) == kSearchedRecordText;
    };
    return callback;
}

const BattleQueryCallbacks::UnitPredicate& BattleQueryCallbacks::CanActForPartyPick() {
    static const UnitPredicate callback = &QueryCanActRequired;
    return callback;
}

// Runs the same test as CanActForPartyPick but through its own callback object, so either one can
// change without affecting the other.
const BattleQueryCallbacks::UnitPredicate& BattleQueryCallbacks::CanActForEnemyTest() {
    static const UnitPredicate callback = &QueryCanActRequired;
    return callback;
}

const BattleQueryCallbacks::BehaviourPredicate& BattleQueryCallbacks::IsGuardBehaviour() {
    static const BehaviourPredicate callback = [](const IdBehaviourBase* behaviour) {
        return QueryBehaviourIs(behaviour, kGuardBehaviourId);
    };
    return callback;
}

const BattleQueryCallbacks::BehaviourPredicate& BattleQueryCallbacks::IsSiblingBehaviour() {
    static const BehaviourPredicate callback = [](const IdBehaviourBase* behaviour) {
        return QueryBehaviourIs(behaviour, kSiblingBehaviourId);
    };
    return callback;
}

const BattleQueryCallbacks::UnitParameters& BattleQueryCallbacks::ParametersOrNone() {
    static const UnitParameters callback = [](const BattleUnit* unit) -> BattleUnitStatus* {
        return unit != nullptr ? unit->GetParameters() : nullptr;
    };
    return callback;
}

std::vector<BattleUnitStatus*> BattleQueryCallbacks::PendingTargetParameters(const BattleUnit* unit) {
    std::vector<BattleUnitStatus*> parameters;
    const BattleAction* pending = BattleManager::Instance().GetActionQueue().GetPendingAction(unit);
    if (pending == nullptr)
        return parameters;
    // Each target gives one entry, so parameters[i] belongs to targets[i]. A null target becomes a
    // null entry instead of being dropped, and callers must check for it.
    std::transform(pending->targets.begin(), pending->targets.end(), std::back_inserter(parameters),
                   ParametersOrNone());
    return parameters;
}

BattleQueryCallbacks::UnitPredicate BattleQueryCallbacks::SameView(eng::Ref<eng::Object> view) {
    return [view = std::move(view)](const BattleUnit* unit) {
        const eng::Ref<eng::Object>& own = QueryRequireUnit(unit).GetView();
        // Both views must exist. Without this check two missing views would compare as equal and
        // the unit would count as a match.
        if (!own || !view)
            throw eng::NullReferenceException("BattleQueryCallbacks: a unit view that is missing");
        return own.get() == view.get();
    };
}

std::function<bool(const eng::Object*)> BattleQueryCallbacks::NameIs(std::string name) {
    // The callback owns its text, so it can outlive the string the caller passed in.
    return [name = std::move(name)](const eng::Object* object) {
        if (object == nullptr)
            throw eng::NullReferenceException("BattleQueryCallbacks: a missing sprite");
        return object->name() == name;
    };
}

BattleQueryCallbacks::UnitPredicate BattleQueryCallbacks::CanActFor(const BattleAction& action) {
    // The action is captured by reference, so it must stay alive for as long as the callback is
    // used, and the callback sees later changes to it.
    return [&action](const BattleUnit* unit) {
        // Called just for its null check. The parameter block is then passed on unchecked, whereas
        // the cached can-act callbacks raise an error when it is missing.
        QueryRequireUnit(unit);
        return !BattleUtility::IsUnableToActForAction(unit->GetParameters(), action);
    };
}

BattleQueryCallbacks::UnitPredicate BattleQueryCallbacks::HoldsRecord(const ConditionRecord* record) {
    return [record](const BattleUnit* unit) {
        const auto& conditions = QueryRequireParameters(unit).Conditions();
        // Compares pointers, not ids: another record object with the same id would not match.
        return std::find(conditions.begin(), conditions.end(), record) != conditions.end();
    };
}

BattleQueryCallbacks::UnitPredicate BattleQueryCallbacks::IsOtherPartyMember(
    std::int32_t characterInstanceId) {
    // Compares the id of the owned character, while HasCharacterNumber compares its character id.
    // A unit without a character raises an error instead of counting as another member, so both
    // tests belong on lists of party units.
    return [characterInstanceId](const BattleUnit* unit) {
        return QueryRequireCharacter(unit).GetId() != characterInstanceId;
    };
}

BattleQueryCallbacks::UnitPredicate BattleQueryCallbacks::IsOtherEnemy(std::int32_t identity) {
    // The unit's side is not tested, so the list being searched has to be limited to enemies
    // beforehand.
    return
        [identity](const BattleUnit* unit) { return QueryRequireUnit(unit).GetIdentityValue() != identity; };
}

BattleQueryCallbacks::UnitPredicate BattleQueryCallbacks::HasCharacterNumber(std::int32_t characterNumber) {
    return [characterNumber](const BattleUnit* unit) {
        return QueryRequireCharacter(unit).GetCharacterId() == characterNumber;
    };
}

BattleQueryCallbacks::EntryPredicate BattleQueryCallbacks::HasInt1(std::int32_t value) {
    return [value](const MasterEntry& entry) { return QueryRequireRecord(entry).GetInt(1) == value; };
}

std::function<BattleQueryCallbacks::UnitList(const IdBehaviourBase*)>
BattleQueryCallbacks::InterceptingUnitsFor(const BattleAction& action) {
    return [&action](const IdBehaviourBase* behaviour) {
        // Rejects a null behaviour when the callback runs, so a list with empty entries cannot be
        // mapped through it.
        if (behaviour == nullptr)
            throw eng::NullReferenceException("BattleQueryCallbacks: a missing condition behaviour");
        return behaviour->GetInterceptingUnits(action);
    };
}

BattleQueryCallbacks::UnitPredicate BattleQueryCallbacks::HasBehaviourBoundTo(const BattleUnit* bound) {
    return [bound](const BattleUnit* unit) {
        const auto& behaviours = QueryRequireUnit(unit).GetConditionBehaviours();
        // Null behaviours are skipped here, unlike in the behaviour predicates, which raise an
        // error. The search stops at the first bound behaviour, and a unit with no behaviours
        // gives false.
        return std::any_of(behaviours.begin(), behaviours.end(), [bound](const auto& behaviour) {
            return behaviour != nullptr && behaviour->IsBoundTo(bound);
        });
    };
}

std::function<bool(const eng::Object*)> BattleQueryCallbacks::NameIsIndexed(std::string text,
                                                                            std::size_t index) {
    return [text = std::move(text), index](const eng::Object* object) {
        if (object == nullptr)
            throw eng::NullReferenceException("BattleQueryCallbacks: a missing object in the name test");
        // The index is checked on each run rather than when the callback is made, so a bad index
        // goes unnoticed while the searched list is empty.
        if (index >= text.size())
            throw eng::IndexOutOfRangeException("BattleQueryCallbacks: index " + std::to_string(index) +
                                                " is outside the text '" + text + "'");
        // With the text ABC and index 1, the name to match is party_mark_B.
        return object->name() == std::string(kIndexedNamePrefix) + text[index];
    };
}

}  // namespace game
