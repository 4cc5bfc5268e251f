#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace game {

class BattleAction;
class BattleUnit;

// The battle windows' unit callbacks, each made once on first use and kept, and the small operations over
// the battle's units that take them: an action of command 13 keeps only the targets able to act, and the
// mark condition (record 74) goes onto, or comes off, every enemy able to act. Also the searches of the
// windows' candidates: the first candidate of kind 1 (commands 158 and 138) and the objects the entries of a
// battle object's list hold (command 139). Main thread only.
class BattleWindowCallbacks {
public:
    using UnitPredicate = std::function<bool(const BattleUnit*)>;
    // A candidate of the windows' kind searches: an action, whose kind is compared.
    using CandidatePredicate = std::function<bool(const BattleAction*)>;
    // An entry of a battle object's list: the object it holds.
    struct ObjectEntry {
        eng::Ref<eng::Object> object;
    };
    using EntryObject = std::function<eng::Ref<eng::Object>(const ObjectEntry*)>;

    static constexpr std::int32_t kTargetCheckCommandId = 13;
    static constexpr std::int32_t kMarkConditionRecordId = 74;
    static constexpr std::int32_t kCandidateKind = 1;

    // Able to act (BattleUtility::IsUnableToAct over the unit's parameters, no command); a missing unit or
    // parameter block counts as unable.
    static const UnitPredicate& CanActOrMissing();
    // The same test; a missing unit or parameter block is a NullReferenceException.
    static const UnitPredicate& CanActForMark();
    static const UnitPredicate& CanActForUnmark();
    // The candidate is present and of kind 1; a missing one fails without an error. The search of command
    // 158's candidates takes the first, that of command 138's the second.
    static const CandidatePredicate& IsKindOneForFirstSearch();
    static const CandidatePredicate& IsKindOneForSecondSearch();
    // The object the entry holds; a missing entry is a NullReferenceException.
    static const EntryObject& HeldObject();

    // For an action whose first command is 13: the targets able to act stay. When none can, the action is
    // handed back as it came (true); otherwise, and for any other action, false.
    static bool KeepTargetsAbleToAct(BattleAction& action);
    // The mark condition record onto every enemy unit able to act that does not hold it, or off every one
    // that does; the number of units changed. Nothing changes when the condition table has no record 74.
    static int MarkAbleEnemies();
    static int UnmarkAbleEnemies();
};

}  // namespace game
