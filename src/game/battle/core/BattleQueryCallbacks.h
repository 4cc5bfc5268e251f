#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class BattleAction;
class BattleUnit;
class BattleUnitStatus;
class ConditionRecord;
class IdBehaviourBase;
class MasterRecord;

// The battle's small query callbacks beside those of the windows and the target selection: the cached ones
// (made once on first use and kept) over units, condition behaviours and master-table entries, and the
// per-call tests that capture a value. A missing unit, parameter block, behaviour or record is a
// NullReferenceException unless a callback says that missing counts as a value. Main thread only.
class BattleQueryCallbacks {
public:
    using UnitPredicate = std::function<bool(const BattleUnit*)>;
    using UnitParameters = std::function<BattleUnitStatus*(const BattleUnit*)>;
    using BehaviourPredicate = std::function<bool(const IdBehaviourBase*)>;
    using MasterEntry = std::pair<std::int32_t, const MasterRecord*>;
    using EntryPredicate = std::function<bool(const MasterEntry&)>;

    // The condition the windows' count query looks for, the record id the windows' replacement looks up, and
    // the text of string column 0 the windows' first-record search looks for.
    static constexpr std::int32_t kCountedConditionId = 660;
    static constexpr std::int32_t kReplacementRecordId = 5;
    static constexpr const char* kSearchedRecordText = "battle.window.marker";
    static constexpr std::int32_t kGuardBehaviourId = 12;
    static constexpr std::int32_t kSiblingBehaviourId = 7;

    // --- the windows' cached callbacks ---
    // The unit's parameter block.
    static const UnitParameters& ParametersOf();
    // The unit holds condition 660.
    static const UnitPredicate& HoldsCountedCondition();
    // The entry's record has id 5.
    static const EntryPredicate& IsReplacementRecord();
    // The entry's record's string column 0 is kSearchedRecordText.
    static const EntryPredicate& IsSearchedRecord();

    // --- the battle core's cached callbacks ---
    // Able to act (no command record); used by the random pick of a party unit and the test over enemies.
    static const UnitPredicate& CanActForPartyPick();
    static const UnitPredicate& CanActForEnemyTest();
    // The behaviour is that of condition 12, or of condition 7.
    static const BehaviourPredicate& IsGuardBehaviour();
    static const BehaviourPredicate& IsSiblingBehaviour();
    // The unit's parameter block, or none for a missing unit (no error).
    static const UnitParameters& ParametersOrNone();
    // The parameter blocks of the targets of the unit's pending action (none for a missing target), in
    // target order; empty when the unit has no pending action.
    static std::vector<BattleUnitStatus*> PendingTargetParameters(const BattleUnit* unit);

    // --- per-call tests ---
    // The unit's view is the same engine object as the captured one.
    static UnitPredicate SameView(eng::Ref<eng::Object> view);
    // The object's name is the captured text.
    static std::function<bool(const eng::Object*)> NameIs(std::string name);
    // The unit is not unable to act for the captured action.
    static UnitPredicate CanActFor(const BattleAction& action);
    // The unit's condition list holds the captured record.
    static UnitPredicate HoldsRecord(const ConditionRecord* record);
    // A party unit whose character's instance id differs from the captured one.
    static UnitPredicate IsOtherPartyMember(std::int32_t characterInstanceId);
    // An enemy unit whose identity value differs from the captured one.
    static UnitPredicate IsOtherEnemy(std::int32_t identity);
    // A party unit whose character number is the captured one.
    static UnitPredicate HasCharacterNumber(std::int32_t characterNumber);
    // The entry's record's int column 1 is the captured int.
    static EntryPredicate HasInt1(std::int32_t value);
    // Some condition behaviour of the unit is bound to the captured unit.
    static UnitPredicate HasBehaviourBoundTo(const BattleUnit* bound);
    // The units the behaviour moves the captured action onto (its GetInterceptingUnits); a missing behaviour
    // is an error. The action is held by reference: it must outlive the callback. The target selection maps
    // the actor's behaviours with it.
    using UnitList = std::vector<BattleUnit*>;
    static std::function<UnitList(const IdBehaviourBase*)> InterceptingUnitsFor(const BattleAction& action);
    // The object's name is kIndexedNamePrefix followed by the one character at the index of the text; an
    // index outside the text, or a missing object, is an error.
    static constexpr const char* kIndexedNamePrefix = "party_mark_";
    static std::function<bool(const eng::Object*)> NameIsIndexed(std::string text, std::size_t index);
};

}  // namespace game
