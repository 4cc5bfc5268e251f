#pragma once

#include <cstdint>

namespace game {

class BattleUnit;
class BattleUnitView;
class UnitMotionController;

// What the condition behaviours reach on their unit besides the unit itself: the view that draws it, the
// motion controller of a drawn unit and the unit's time gauge. A unit the battle has not drawn has no view
// and no motion controller (a test's bare unit), and the behaviours then leave what those would show.
class ConditionUnitParts {
public:
    ConditionUnitParts() = delete;
    // The view component of the unit's view object (the object itself or one of its components); null
    // without a unit or a view.
    static BattleUnitView* View(const BattleUnit* unit);
    // The unit's motion controller as the views drive it; null without one (or with another kind of motion
    // control).
    static UnitMotionController* Motion(const BattleUnit* unit);
    // A hold's pair of counts: the motion lock (when the unit has a motion controller) and the busy count,
    // both raised (held) or both lowered.
    static void Hold(BattleUnit& unit, bool held);
    // Starts the unit's gauge again from empty on the battle's time system (a battle without gauges has
    // none).
    static void RestartGauge(const BattleUnit& unit);
    // A foe's defeat reported once per battle to the reward tally and the drop table (its monster record,
    // extra and taken money); nothing for a party unit or a foe already reported.
    static void ReportDefeatOnce(BattleUnit& unit);
    // The sound of a condition effect: the sound id of the asset record the effect's load found (its int 3),
    // panned by the view's horizontal screen position (the origin without a view); nothing for record 0 or
    // a sound id 0.
    static void PlayEffectSound(const BattleUnit& unit, std::int32_t assetRecordId);
    // The value the timed HP conditions (25, 407) scale by: the party getter of a party unit's status, the
    // foe getter of a foe's.
    static std::int32_t TimedHpValue(const BattleUnit& unit);
    // Whether the battle's party, leaving the unit out, has members and every one of them is out of action
    // (disabled, or escaped): false when no other member is in the battle.
    static bool OtherMembersAllOutOfAction(const BattleUnit& unit);
};

}  // namespace game
