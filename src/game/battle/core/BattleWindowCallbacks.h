#pragma once

#include <cstdint>
#include <functional>

namespace game {

class BattleAction;
class BattleUnit;

// The battle windows' unit callbacks, each made once on first use and kept, and the small operations over
// the battle's units that take them: an action of command 13 keeps only the targets able to act, and the
// mark condition (record 74) goes onto, or comes off, every enemy able to act. Main thread only.
class BattleWindowCallbacks {
public:
    using UnitPredicate = std::function<bool(const BattleUnit*)>;

    static constexpr std::int32_t kTargetCheckCommandId = 13;
    static constexpr std::int32_t kMarkConditionRecordId = 74;

    // Able to act (BattleUtility::IsUnableToAct over the unit's parameters, no command); a missing unit or
    // parameter block counts as unable.
    static const UnitPredicate& CanActOrMissing();
    // The same test; a missing unit or parameter block is a NullReferenceException.
    static const UnitPredicate& CanActForMark();
    static const UnitPredicate& CanActForUnmark();

    // For an action whose first command is 13: the targets able to act stay. When none can, the action is
    // handed back as it came (true); otherwise, and for any other action, false.
    static bool KeepTargetsAbleToAct(BattleAction& action);
    // The mark condition record onto every enemy unit able to act that does not hold it, or off every one
    // that does; the number of units changed. Nothing changes when the condition table has no record 74.
    static int MarkAbleEnemies();
    static int UnmarkAbleEnemies();
};

}  // namespace game
