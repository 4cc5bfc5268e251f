#pragma once

#include <cstdint>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;

// Settles a battle action's targets at the moment it runs: targets that fell or left are replaced by the
// target type's rule, a unit fighting for the other side swaps the sides, then the actor's condition
// behaviours may redirect the action, shielded targets pass it on, guards step in and a random retarget may
// apply. Also the variant's own adjustment of an action (Create), the cover rules (ApplyCover) and small
// pickers. Stateless: every list comes from the battle manager. A missing actor or an empty target list is
// no error: each rule that needs the missing piece does nothing.
class BattleActionFactory {
public:
    using UnitList = std::vector<BattleUnit*>;

    // The conditions (int 1 of a condition record) the rules read.
    static constexpr std::int32_t kSwapAnywayCondition = 515;
    static constexpr std::int32_t kShieldCondition = 413;
    static constexpr std::int32_t kShieldBreakCondition = 604;
    static constexpr std::int32_t kGuardCondition = 612;
    static constexpr std::int32_t kConfusedCondition = 34;
    // Build variant 6 commands whose targets are never re-resolved.
    static constexpr std::int32_t kKeptTargetCommands[] = {141, 1071};

    BattleActionFactory() = delete;

    // The variant's adjustment of the action (its battle rules' AdjustAction; the action itself by default).
    static BattleAction& Create(BattleAction& action);
    static BattleAction& ResolveTargets(BattleAction& action);
    // The cover rules on the action Create gives.
    static BattleAction& ApplyCover(BattleAction& action);
    static BattleAction& AdjustUnlessQueriedConditionHeld(BattleAction& action, std::int32_t queryId);
    static BattleAction& AdjustUnlessConditionHeld(BattleAction& action, std::int32_t conditionRecordId);
    // One present and able enemy picked uniformly; empty when there is none.
    static UnitList PickRandomAbleEnemy();

    // --- the steps ------------------------------------------------------------------------------------
    static void ApplyBehaviourRedirect(BattleAction& action);
    static void ReplaceShieldedTargets(BattleAction& action);
    static bool IsShieldable(const BattleAction& action, const BattleUnit* unit);
    static void ReplaceTarget(BattleAction& action, BattleUnit* unit);
    static void ApplyGuardsOverAllUnits(BattleAction& action);
    static bool ApplyGuards(BattleAction& action, const UnitList& units);
    static void RetargetAtRandom(BattleAction& action);
    // Types 1 and 3 of an action without a target: a unit of the own or the opposing side. A side without
    // units leaves the action without a target.
    static void PickRandomWhenEmpty(BattleAction& action, const UnitList& ownSide, const UnitList& otherSide);
    static BattleAction& ReplaceUnableTarget(BattleAction& action);
    static UnitList FilterAble(const UnitList& units);
    // Whether an ally free of column-20 conditions has the cover trait: the character record of its
    // progress id names, in its int 6, a group of linked conditions that holds condition 433. False for no
    // allies and for foes.
    static bool HasCoverTraitAlly(const UnitList& allies);
    static BattleAction& CoverByTrait(BattleAction& action, const UnitList& allies, BattleUnit* target);
    static BattleAction& ApplyVariantCommandHook(BattleAction& action);

    // The three commands of cover rule C (0: none); game data, so they can be set.
    static std::vector<std::int32_t>& CoverRuleCommands();

private:
    static UnitList OwnSide(const BattleAction& action);
    static UnitList OtherSide(const BattleAction& action);
};

}  // namespace game
