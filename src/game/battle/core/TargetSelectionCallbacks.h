#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class BattleUnit;
class ConditionRecord;

// The target selection's cached callbacks over units, their condition records and condition ids, each made
// once on first use and kept, and the pick of one able enemy they serve. A missing unit, parameter block or
// condition record is a NullReferenceException. Main thread only.
class TargetSelectionCallbacks {
public:
    using UnitPredicate = std::function<bool(const BattleUnit*)>;
    using RecordPredicate = std::function<bool(const ConditionRecord*)>;
    using IdPredicate = std::function<bool(std::int32_t)>;

    // Not unable to act (BattleUtility::IsUnitUnableToAct: a removed unit is unable).
    static const UnitPredicate& CanAct();
    // Holds condition 423, 433 or 674.
    static const UnitPredicate& Holds423();
    static const UnitPredicate& Holds433();
    static const UnitPredicate& Holds674();
    // No condition record of the unit has int 20 equal to 1.
    static const UnitPredicate& HasNoFlaggedCondition();
    // Some condition behaviour of the unit is that of condition 606.
    static const UnitPredicate& HasBehaviour606();
    static const RecordPredicate& IsCondition423();
    static const RecordPredicate& IsCondition433();
    // The condition record of that id has the condition id 433; a missing record is a DataNotFoundException.
    static const IdPredicate& NamesCondition433();

    // One enemy unit able to act, chosen at random among them; none when no enemy can act.
    static std::vector<BattleUnit*> PickAbleEnemy();
};

}  // namespace game
