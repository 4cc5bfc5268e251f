#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace game {

class BattleAction;
class BattleUnit;
class IdBehaviourBase;
class MasterRecord;

// The tests the action tasks' factory applies to records, units, condition behaviours and queued actions
// when it looks for the units and actions an action concerns. Each is one test; the caller decides whether
// it filters, finds the first match or asks for any.
class BattleTaskPredicates {
public:
    using ActionTest = std::function<bool(const BattleAction*)>;
    using UnitTest = std::function<bool(const BattleUnit*)>;

    // Which of the factory's two marks a command-id match sets.
    enum class Mark { Flag105, Flag107 };

    static constexpr std::int32_t kTurnedCondition = 515;
    static constexpr std::int32_t kGuardCondition = 612;

    BattleTaskPredicates() = delete;

    // Int 6 of the record is 1 or 3.
    static bool IsColumn6OneOrThree(const MasterRecord& record);
    // The unit's status is not unable to act (BattleUtility::IsUnableToAct, no command).
    static bool StatusCanAct(const BattleUnit* unit);
    // BattleUtility::IsUnitUnableToAct is false.
    static bool UnitCanAct(const BattleUnit* unit);
    // The behaviour exists and is that of condition 612.
    static bool IsGuardBehaviour(const std::shared_ptr<IdBehaviourBase>& behaviour);

    // A unit that holds condition 515 in its current condition list and keeps the actor as its unit
    // reference (its linked unit).
    static UnitTest TurnedTowards(const BattleUnit* actor);
    // An action whose first command id equals the id (no command and no id count as equal) and whose mark
    // is still clear; no action never matches. The caller sets the mark on the first match.
    static ActionTest SameCommandUnmarked(std::optional<std::int32_t> commandId, Mark mark);
    // A unit whose status belongs to a unit other than the action's actor
    // (BattleUtility::FindUnitOfParameter).
    static UnitTest NotTheActorOf(const BattleAction& action);
    // Whether the action carries the mark; SetMark sets it.
    static bool HasMark(const BattleAction& action, Mark mark);
    static void SetMark(BattleAction& action, Mark mark);
};

}  // namespace game
