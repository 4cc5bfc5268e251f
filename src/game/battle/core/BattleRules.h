#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/InsertionOrderedMap.h"
#include "game/state/owned/BattleSeams.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace game {

class ActionResult;
class BattleAction;
class BattleSystemBase;
class BattleTaskBase;
class BattleUnit;
class ConditionRecord;
class EffectTrack;
class MasterRecord;
class OwnedCharacter;

// The build variant's answers to battle questions, each the plain answer here: a variant's rules object
// overrides what its rules say. The battle-side variant selector (VariantSelectorD) hands out the variant's
// object.
class BattleRules {
public:
    virtual ~BattleRules() = default;

    // The rules object's own variant number; here the build's.
    virtual std::int32_t GetVariantNumber() const;
    // A new time system for a battle; here the gauge time system installed in BattleLoopSeams (the battle
    // system without gauges when none is).
    virtual std::shared_ptr<BattleSystemBase> CreateTimeSystem() const;
    // The battle-wide effect ids removed when the battle ends; none here.
    virtual std::vector<std::int32_t> GetEndOfBattleEffectIds() const { return {}; }
    // The queue-check mode: 1 makes the action queue drop normal actions whose command the actor may not use
    // now. 0 here.
    virtual std::int32_t GetQueueCheckMode() const { return 0; }
    // The use-count mode: a party member's cost from another pool than MP is paid from its use counts. Off
    // here.
    virtual bool IsUseCountMode() const { return false; }
    // Whether a follow-up of the unit's series may replace its queued hit (ReplaceOrEnqueue). No here.
    virtual bool AcceptsReplacement(const BattleUnit* /*actor*/) const { return false; }
    // Whether the unit may react to the action. Yes here.
    virtual bool AcceptsReaction(const BattleUnit& /*unit*/, const BattleAction& /*action*/) const {
        return true;
    }
    // Whether a party actor's equipment adds the appliers of its effect sets to an attack. Yes here.
    virtual bool AllowsEquipmentEffects(const BattleAction& /*action*/) const { return true; }
    // Whether the actor's basic attack, its hand left to be derived, ends its display early. No here.
    virtual bool ShowsBriefAttack(const BattleUnit* /*actor*/) const { return false; }
    // Whether the weapon follow-ups of the actor's strikes are held back (the weapon tasks ask before they
    // roll them). No here.
    virtual bool HoldsWeaponFollowUps(const BattleUnit* /*actor*/) const { return false; }
    // Told that a weapon follow-up takes over a chained action (mode value 12). Nothing here.
    virtual void OnChainedFollowUp() const {}
    // The repeat test of a character's strike (with 1 and with 0): not 0 lets a first-hand strike of the
    // kind-1 multi-strike task queue its repeat. 0 here.
    virtual std::int32_t RepeatTest(const OwnedCharacter& /*character*/, std::int32_t /*value*/) const {
        return 0;
    }
    // Told that an action ended.
    virtual void OnActionEnded(BattleAction& /*action*/) const {}
    // Asked to handle the end-of-action report of an action; answers whether it did. No here.
    virtual bool HandleActionEnd(BattleAction& /*action*/) const { return false; }

    // Whether the character's 0.75 accessory multiplier applies.
    virtual bool CheckOwner(const OwnedCharacter* /*owner*/) const { return false; }
    // Whether the command attacks with the equipped weapon (weapon power, weapon elements and MP-paid
    // criticals apply).
    virtual bool IsWeaponCommand(const MasterRecord* /*command*/) const { return false; }
    // Whether the command brings the special weapons into play (dice, HP-scaling, lost-HP, healing, draining,
    // MP-draining, added conditions).
    virtual bool AppliesWeaponSpecials(const MasterRecord* /*command*/) const { return false; }
    // The weapon of the character's first or second hand: the equipment record of the item held there, 0 for
    // none or an item that is no equipment.
    virtual std::int32_t GetWeaponId(const OwnedCharacter& character, bool firstHand) const;
    // --- what the battle effects ask -------------------------------------------------------------------
    // Whether the effect track may not play: the track suppresses itself and its effect is destroyed. No
    // here.
    virtual bool SuppressesTrack(const EffectTrack& /*track*/) const { return false; }
    // Whether the effect of a result of the status is shown without its sprite part for the action (a miss
    // is then shown too). No here.
    virtual bool HidesEffectPart(std::int32_t /*status*/, const BattleAction* /*action*/) const {
        return false;
    }
    // The two rules an effect asks of the current action's first command while it plays (its id, 0 when
    // there is none). No here.
    virtual bool EffectCommandRuleA(std::int32_t /*commandId*/) const { return false; }
    virtual bool EffectCommandRuleB(std::int32_t /*commandId*/) const { return false; }
    // The battle effect a foe of defeat kind 5 plays before its dissolve; 0 (none) here.
    virtual std::int32_t GetDefeatEffectId() const { return 0; }

    // The halt query: when it answers yes, the behaviours' cancel check takes their unit's queued actions
    // back.
    virtual bool IsHalted() const { return false; }

    // The asset group of a character look (asset path group id, id) in a condition: here the look's table-0
    // group name followed by "_cond" and the condition id (empty when the table names no group).
    virtual std::string GetConditionAssetGroup(std::int32_t groupId, std::int32_t id,
                                               std::int32_t conditionId) const;
    // The preload's naming of the look's condition groups by the build variant's battle object (found through
    // VariantSelectorD); a variant without one is a NullReferenceException when a group is named.
    static void InstallPreloadNaming();

    // --- what the battle utility and the action tasks ask -----------------------------------------------
    // The member index of the foe standing at the formation slot; 1 here.
    virtual std::int32_t GetEnemyMemberIndex(std::int32_t /*slot*/) const { return 1; }
    // The variant's battle mode (4 times conditions by their own rates, 2 halves some commands); 0 here.
    virtual std::int32_t GetBattleMode() const { return 0; }
    // The last word on whether the actor may use the command now; yes here.
    virtual bool AllowsCommand(const BattleUnit* /*actor*/, const MasterRecord* /*command*/) const {
        return true;
    }
    // Whether the action shows no caption; it shows here.
    virtual bool SuppressesCaption(const BattleAction& /*action*/) const { return false; }
    // Whether a command's caption may show its second line, by the command's int 29; the command's own flag
    // (int 34) alone decides here.
    virtual bool AcceptsSecondLine(std::int32_t /*value*/) const { return true; }
    // Told that a party unit whose action waited in the priority line was stopped. Nothing here.
    virtual void OnCommandInterrupted() const {}
    // Whether the effect definition a command names (its int 29) keeps the battle message up while its
    // effect plays. No here.
    virtual bool HoldsMessageForEffect(std::int32_t /*effectDefinition*/) const { return false; }
    // Whether an action's end begins while its hit still plays. No here.
    virtual bool ClosesEarly(const MasterRecord* /*command*/,
                             const std::vector<BattleUnit*>& /*targets*/) const {
        return false;
    }
    // Asked when an action task closes; answers whether the variant handed the results over itself. No here.
    virtual bool HandlesActionClose(BattleAction& /*action*/) const { return false; }
    // The step after an action task's effects finished, and the result step its effects hand over to.
    // Nothing here.
    virtual void AfterActionTask(BattleAction& /*action*/) const {}
    virtual void RunResultStep(BattleAction& /*action*/) const {}
    // Told that an action's effects are closed. Nothing here.
    virtual void CloseEffects(BattleAction& /*action*/) const {}
    // The variant's version of a condition record for a party character (a condition handler adds it in place
    // of the record). The record itself here.
    virtual const ConditionRecord& MapCondition(const ConditionRecord& record) const { return record; }
    // Whether a unit whose motion value is 1 (ready) shows the ready state for the command id whatever the
    // command's motion kind. No here.
    virtual bool ShowsReadyMotion(std::int32_t /*commandId*/) const { return false; }
    // Whether the action's results are applied later (by the action queue) when an effect's timeline asks
    // for them. No here.
    virtual bool DefersResults(const BattleAction& /*action*/) const { return false; }
    // The chained strikes and combos: whether the unit strikes in a chain, the hooks at a chain's start and
    // end, whether the variant counts two weapons for the unit, and whether it plays the action's step-in
    // and cast itself. No chains, nothing, no and no here.
    virtual bool IsChained(const BattleUnit& /*unit*/) const { return false; }
    virtual void OnChainStart() const {}
    virtual void OnChainEnd() const {}
    virtual bool HasTwoWeapons(const BattleUnit& /*unit*/) const { return false; }
    virtual bool ClaimsAction(const BattleAction& /*action*/) const { return false; }
    // The command text (a message key) the hand-motion strike shows in the battle window as it closes; none
    // here.
    virtual std::string GetCommandText() const { return {}; }
    // Told that a chained command found no target. Nothing here.
    virtual void OnNoTarget(BattleAction& /*action*/) const {}
    // The hook-driven applier's main results as the variant adjusts them for the effect key; the results as
    // they are here.
    virtual void AdjustHookResults(
        InsertionOrderedMap<BattleUnit*, std::shared_ptr<ActionResult>>& /*results*/,
        const BattleAction& /*action*/, const std::string& /*key*/) const {}
    // Whether the variant hides the status-0 number of the action's result. No here.
    virtual bool HidesDamageNumber(const BattleAction& /*action*/) const { return false; }
    // Whether the action's targets may not change sides when its actor fights for the other side. No here.
    virtual bool BlocksSideSwap(const BattleAction& /*action*/) const { return false; }
    // Told, in build variant 6, of a command with a text key when its targets are settled. Nothing here.
    virtual void OnKeyedCommand(BattleAction& /*action*/) const {}

    // The task factory's adjustment of an action by the task it chose: whether the variant adjusts it, its
    // two tests of the action, the adjustment value it works out and applies (with the two tests' answers),
    // and the hooks after an adjustment and for an action it does not adjust. No adjustment here.
    struct ActionAdjustment {
        std::int32_t value = 0;
    };
    virtual bool WantsToAdjust(const BattleAction& /*action*/, const BattleTaskBase& /*task*/) const {
        return false;
    }
    virtual bool AdjustTestA(const BattleAction& /*action*/) const { return false; }
    virtual bool AdjustTestB(const BattleAction& /*action*/) const { return false; }
    virtual ActionAdjustment ComputeAdjustment(const BattleAction& /*action*/,
                                               const BattleTaskBase& /*task*/) const {
        return {};
    }
    virtual void ApplyAdjustment(BattleAction& /*action*/, const ActionAdjustment& /*value*/, bool /*testA*/,
                                 bool /*testB*/) const {}
    virtual void AfterAdjust() const {}
    virtual void OnUnadjustedAction() const {}

    // --- what a party unit's busy counter asks when it rises while the unit acts in the executing action --
    // Whether the unit goes on with a command of kind 16. No here.
    virtual bool ContinuesKind16Command(const BattleUnit& /*unit*/) const { return false; }
    // The actor tests of the repeat rules: the unit's strikes are doubled, quadrupled. No here.
    virtual bool DoublesRepeats(const BattleUnit& /*unit*/) const { return false; }
    virtual bool QuadruplesRepeats(const BattleUnit& /*unit*/) const { return false; }
    // Whether the executing action, with the queue's running task, goes on to the busy hook. No here.
    virtual bool ContinuesBusyAction(const BattleAction& /*action*/, const BattleTaskBase* /*task*/) const {
        return false;
    }
    // The busy hook: a party unit that acts in the priority line became busy. Nothing here.
    virtual void OnPartyUnitBusy() const {}
    // Told of each piece of a played effect as it is set up: its registration key and its display
    // component (either may be null). Nothing here.
    virtual void RegisterEffect(eng::Object* /*key*/, eng::Component* /*display*/) const {}
    // Called once per frame of every played one-shot effect, before the effect moves on. Nothing here.
    virtual void UpdateEffects() const {}

    // The rules object of the running variant: the battle seam's when one is installed, else the one the
    // battle-side variant selector registered, else this class's own answers. A seam that answers null is a
    // NullReferenceException.
    static const BattleRules& Current();
};

}  // namespace game
