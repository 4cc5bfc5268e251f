#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/state/owned/UnitModifierTables.h"

namespace game {

class BattleAction;
class BattleResourceSet;
class BattleUnitStatus;
class IdBehaviourBase;
class ConditionRecord;
class MasterRecord;
class OwnedCharacter;

// One unit of a battle, party member or foe, as the action record and the party's rules see it: which side
// it stands on and may face, its parameter object, its character data or master record, and whether it has
// been taken out of the battle; the controller that chooses its actions, its formation group, its state
// value and its view. The battle's other parts of a unit (behaviours of its conditions, motions) come with
// the battle units, which derive PartyBattleUnit and EnemyBattleUnit from this class.
class BattleUnit {
public:
    // What the unit's action controller (battle/ai's AiController) is to the unit: the unit owns it, and
    // battle code that cannot see the controller's class holds it as this.
    class Controller {
    public:
        virtual ~Controller() = default;
        // The turn step's calls: the unit may start an action and is not acting in the queue
        // (OnTurnFree), or it is (OnTurnActing).
        virtual void OnTurnFree() {}
        virtual void OnTurnActing() {}
        // Whether the current behaviour takes the player's commands, so that it follows the menu window's
        // automatic-battle switch; told when that switch turns (nothing by default: the input behaviours
        // read the switch on their next turn).
        virtual bool IsMenuSensitive() const { return false; }
        virtual void OnMenuStateChanged() {}
        // Whether the current behaviour is exactly the party's own input behaviour (the one a member takes
        // the player's commands by when nothing has taken its will; a subclass does not count). No by
        // default.
        virtual bool HoldsPartyInputBehaviour() const { return false; }
        // Whether this is the controller of a unit commanded through the command menu (the party
        // controller); a controller a condition put in its place is not. No by default.
        virtual bool IsCommandMenuController() const { return false; }
        // Builds the unit's behaviour choice again (a battle script held or released the unit's side).
        virtual void RebuildBehaviour() {}
    };

    // What the unit's motion controller (battle/units' UnitMotionController) is to battle code below it: the
    // unit's motions, action phases, standing motion and motion kind.
    class MotionControl {
    public:
        virtual ~MotionControl() = default;
        // Answers whether the motion was applied.
        virtual bool SetMotion(std::int32_t motionId) = 0;
        virtual void PlayActionMotion(std::int32_t phase) = 0;
        virtual void SetMode(std::int32_t mode) = 0;
        virtual void TrySetMotionValue(std::int32_t value, bool force) = 0;
        virtual void SetKindForCommand(std::int32_t commandId, const BattleAction* action) = 0;
        virtual void SetKind(std::int32_t kind) = 0;
        virtual void SetUnitType(std::int32_t type) = 0;
        // Whether the unit plays the motion of its motion type (its reaction to a hit).
        virtual void SetTypeMotion(bool value) = 0;
        // The key of the actor state machine's current state.
        virtual std::int32_t GetActorStateKey() const = 0;
        // The pending-motion value: not 0 while a motion change is pending (the turn step waits for it).
        virtual std::int32_t GetPendingMotion() const = 0;
        // Whether there is an actor state machine to ask (GetActorStateKey may be asked).
        virtual bool HasActorState() const { return true; }
        // The stance the party takes once a battle is won.
        virtual void SetVictoryStance(bool /*value*/) {}
        // Holds the unit in its collapsed standing state (a knock-out) or lets it go.
        virtual void SetForceState22(bool /*value*/) {}
        // The side flag (both hands hold a weapon, which suppresses the alternative idle): cleared, or set
        // again from the unit's two hands.
        virtual void ClearSideFlag() {}
        virtual void RefreshSideFlag(const BattleUnit& /*unit*/) {}
        // The two objects the actor state machine keeps for its states: the target (a step an animation
        // triggers) and the data (what that step works on).
        virtual void SetStateTarget(std::shared_ptr<void> /*target*/) {}
        virtual void SetStateData(std::shared_ptr<void> /*data*/) {}
        // Holds the unit in its escape run (true) or lets it go with the motion given (false).
        virtual void SetHold(bool /*hold*/, std::int32_t /*motionId*/) {}
        // Raises or lowers the lock count that keeps the unit's standing motion where it is.
        virtual void PushLock(bool /*increment*/) {}
    };

    // What the unit's reaction component (a foe's counters and answers) is to battle code below it: told
    // when the unit's own action starts and ends, asked whether a reaction still plays, and given the
    // reactions the reaction scheduler hands out (each with the action's targets, actor, the unit's result
    // kind, the first command and the used item's record).
    class Reactions {
    public:
        using UnitList = std::vector<BattleUnit*>;
        virtual ~Reactions() = default;
        virtual void OnActionStart(bool /*value*/) {}
        virtual void OnActionEnd(bool /*value*/) {}
        // The main query (waited on only while the unit is not disabled) and the other three together.
        virtual bool IsReacting() const { return false; }
        virtual bool IsOtherwiseBusy() const { return false; }
        virtual void ReactToDefeat(const UnitList& /*targets*/, BattleUnit* /*actor*/, std::int32_t /*kind*/,
                                   const MasterRecord* /*command*/, const MasterRecord* /*item*/) {}
        virtual void ReactToHit(const UnitList& /*targets*/, BattleUnit* /*actor*/, std::int32_t /*kind*/,
                                const MasterRecord* /*command*/, const MasterRecord* /*item*/) {}
        virtual void ReactToMiss(const UnitList& /*targets*/, BattleUnit* /*actor*/, std::int32_t /*kind*/,
                                 const MasterRecord* /*command*/, const MasterRecord* /*item*/) {}
        virtual void ReactToAllyCommand(const UnitList& /*targets*/, BattleUnit* /*actor*/,
                                        std::int32_t /*kind*/, const MasterRecord* /*command*/,
                                        const MasterRecord* /*item*/) {}
        // Set before a hit reaction: whether the hit's amount was below 0.
        virtual void SetNegativeAmount(bool /*negative*/) {}
        // The action had no effect on the unit.
        virtual void NotifyNoEffect() {}
    };

    // Side kinds: the side a unit stands on, or either for a unit that can face both.
    static constexpr std::int32_t kPartySide = 0;
    static constexpr std::int32_t kEnemySide = 1;
    static constexpr std::int32_t kEitherSide = 2;
    // A facing that has not been set.
    static constexpr std::int32_t kNoFacing = 2;

    virtual ~BattleUnit();
    BattleUnit(const BattleUnit&) = delete;
    BattleUnit& operator=(const BattleUnit&) = delete;

    // Whether the unit is a party member's (the PartyBattleUnit class).
    virtual bool IsPartyUnit() const { return false; }
    // The parameter object; null while the unit has none.
    virtual BattleUnitStatus* GetParameters() const { return parameters_; }
    // A party member's character data; null for a foe.
    virtual OwnedCharacter* GetCharacter() const { return nullptr; }
    // A foe's master record; null for a party member.
    virtual const MasterRecord* GetUnitRecord() const { return nullptr; }
    // A foe's money beside its record's: what it yields on top when it falls and what was already taken from
    // it; 0 for a party member.
    virtual std::int32_t GetExtraMoney() const { return 0; }
    virtual std::int32_t GetTakenMoney() const { return 0; }
    // Told when an action is chosen for the unit (BattleAction::SetCommand with its notice).
    virtual void OnActionSelected(BattleAction& /*action*/) {}
    // Told when a condition record has left the unit's condition list outside the condition manager (a
    // keyed cure); the unit brings what shows the condition in line.
    virtual void OnConditionRemoved(const ConditionRecord& /*record*/) {}

    std::int32_t GetSideKind() const { return sideKind_; }
    void SetSideKind(std::int32_t sideKind) { sideKind_ = sideKind; }
    std::int32_t GetFacing() const { return facing_; }
    std::int32_t GetWantedFacing() const { return wantedFacing_; }
    void SetWantedFacing(std::int32_t facing) { wantedFacing_ = facing; }
    // The shown and the wanted facing both.
    void SetFacing(std::int32_t facing) {
        facing_ = facing;
        wantedFacing_ = facing;
    }
    bool IsRemoved() const { return removed_; }
    void SetRemoved(bool removed) { removed_ = removed; }
    std::int32_t GetSlotIndex() const { return slotIndex_; }
    void SetSlotIndex(std::int32_t index) { slotIndex_ = index; }
    // The value a unit stands for when a build variant picks its behaviour: here the slot index; a party
    // member's unit answers its character number.
    virtual std::int32_t GetIdentityValue() const { return slotIndex_; }

    // The formation group the unit was placed in (the split formations keep their targets to one group).
    std::int32_t GetFormationGroup() const { return formationGroup_; }
    void SetFormationGroup(std::int32_t group) { formationGroup_ = group; }
    // The unit's state value: 2 or more keeps a party member from taking commands.
    std::int32_t GetStateValue() const { return stateValue_; }
    void SetStateValue(std::int32_t value) { stateValue_ = value; }

    // The object that shows the unit. A unit whose view was set and has since been destroyed has lost it;
    // a unit that never had one has not.
    void SetView(eng::Ref<eng::Object> view) { view_ = std::move(view); }
    const eng::Ref<eng::Object>& GetView() const { return view_; }
    bool HasLostView() const { return view_.WasAssigned() && !view_; }
    // Destroys the view's object, when the unit has one that still exists.
    void DestroyView();

    // The busy counter: the unit is busy (playing a motion or an action part) while it is above 0.
    std::int32_t GetBusyCount() const { return busyCount_; }
    void SetBusyCount(std::int32_t count) { busyCount_ = count; }
    bool IsBusy() const { return busyCount_ > 0; }
    bool IsIdle() const { return busyCount_ <= 0; }
    // One activity more (increment) or one less. A decrement never goes below 0 and tells nobody; after an
    // increment the unit's kind reacts (OnBusyRaised).
    void ChangeBusyCount(bool increment);

    // Ids appended while an action applies its results to the unit (duplicates kept).
    const std::vector<std::int32_t>& GetActionIds() const { return actionIds_; }
    void AddActionId(std::int32_t id) { actionIds_.push_back(id); }
    void ClearActionIds() { actionIds_.clear(); }
    // Condition ids action tasks queued on the unit, each held once, in the order first queued.
    const std::vector<std::int32_t>& GetPendingConditionIds() const { return pendingConditionIds_; }
    void AddPendingConditionIds(const std::vector<std::int32_t>& ids);
    // Whether the unit's current conditions hold condition 630.
    bool HasCondition630() const;

    // Plain values that action code sets and reads.
    // The unit's ready flag: the party status rows grey the member's second text while it is clear. Set
    // when the unit is made.
    bool IsReady() const { return ready_; }
    void SetReady(bool ready) { ready_ = ready; }
    std::int32_t GetExtraValue() const { return extraValue_; }
    void SetExtraValue(std::int32_t value) { extraValue_ = value; }
    std::int32_t GetHitCounter() const { return hitCounter_; }
    void SetHitCounter(std::int32_t value) { hitCounter_ = value; }
    // How many units the latest result set the reaction scheduler looked at holds results for (set on every
    // foe, read by the foes' reactions).
    std::int32_t GetResultTableSize() const { return resultTableSize_; }
    void SetResultTableSize(std::int32_t size) { resultTableSize_ = size; }
    // Read by the condition behaviours: while set, a new behaviour of the unit starts enabled.
    bool GetBehaviourFlag() const { return behaviourFlag_; }
    void SetBehaviourFlag(bool value) { behaviourFlag_ = value; }
    bool GetFlagA() const { return flagA_; }
    void SetFlagA(bool value) { flagA_ = value; }
    bool GetFlagC() const { return flagC_; }
    void SetFlagC(bool value) { flagC_ = value; }
    // Another unit that stands in for this one in some result rules; none by default.
    BattleUnit* GetLinkedUnit() const { return linkedUnit_; }
    void SetLinkedUnit(BattleUnit* unit) { linkedUnit_ = unit; }
    // The extra effect set a countdown hands over at zero (null for none); the unit keeps it until a
    // later play clears it.
    const std::shared_ptr<BattleResourceSet>& GetPendingResourceSet() const { return pendingResourceSet_; }
    void SetPendingResourceSet(std::shared_ptr<BattleResourceSet> set) {
        pendingResourceSet_ = std::move(set);
    }
    // The record the unit came from: a foe's master record; none for a party member's unit.
    virtual const MasterRecord* GetSourceRecord() const { return GetUnitRecord(); }
    // A switch and a list of condition ids that condition code sets; off and empty by default.
    bool GetConditionSwitch() const { return conditionSwitch_; }
    void SetConditionSwitch(bool value) { conditionSwitch_ = value; }
    const std::vector<std::int32_t>& GetConditionIds() const { return conditionIds_; }
    void AddConditionId(std::int32_t id) { conditionIds_.push_back(id); }
    // The condition record ids whose behaviours test no trigger rule on this unit (empty by default).
    std::vector<std::int32_t>& SuppressedRecordIds() { return suppressedRecordIds_; }
    const std::vector<std::int32_t>& SuppressedRecordIds() const { return suppressedRecordIds_; }
    // The unit's traits: ids the knock-out rules read (34 and 679); AddTraits appends each id not held yet.
    const std::vector<std::int32_t>& GetTraits() const { return traits_; }
    void AddTraits(const std::vector<std::int32_t>& ids);
    bool HasTrait(std::int32_t id) const;
    // The live behaviours of the unit's conditions (the battle's condition behaviours), in the order they
    // were added; empty until the battle gives the unit some.
    using BehaviourList = std::vector<std::shared_ptr<IdBehaviourBase>>;
    const BehaviourList& GetConditionBehaviours() const { return conditionBehaviours_; }
    BehaviourList& ConditionBehaviours() { return conditionBehaviours_; }
    // The holder's plain values that code outside the unit keeps on it: the units a link condition (501,
    // 508) links this unit with, the first one first (filled by the code that links them; empty by default,
    // not owned), an object, the command record the unit is set to use (read by
    // BattleUtility::IsUnitUnableToAct; none by default) and an integer.
    std::vector<BattleUnit*> auxObjectA;
    std::shared_ptr<void> auxObjectB;
    const MasterRecord* auxObjectC = nullptr;
    std::int32_t auxValue = 0;
    // Placement values and the row value the spawner and the formulas read; 0 by default.
    std::int32_t placementA = 0;
    std::int32_t placementB = 0;
    std::int32_t rowValue = 0;
    // Where the battle's opening placed the unit's view, the side it stands on there (0 or 1) and whether
    // its sprite faces the other way.
    eng::Vector3 placedPosition{};
    std::int32_t placedSide = 0;
    bool spriteMirrored = false;
    // What the unit's latest actions left on it: the targets of the latest action it played, the unit whose
    // action hit it last and the first command of that action (none before the first).
    const std::vector<BattleUnit*>& GetRecentTargets() const { return recentTargets_; }
    void SetRecentTargets(std::vector<BattleUnit*> targets) { recentTargets_ = std::move(targets); }
    BattleUnit* GetRecentAttacker() const { return recentAttacker_; }
    const MasterRecord* GetRecentCommand() const { return recentCommand_; }
    void SetRecentHit(BattleUnit* attacker, const MasterRecord* command) {
        recentAttacker_ = attacker;
        recentCommand_ = command;
    }
    // Taken out of the battle, for good.
    void MarkRemoved() { removed_ = true; }
    // The bonuses and tables the unit's actions built up (created empty with the unit).
    UnitModifierTables& GetModifierTables() { return modifierTables_; }

    // The motion controller; null until the battle's unit assembly gives the unit one with its view
    // (BattleUnitAssembly).
    MotionControl* GetMotionControl() const { return motion_.get(); }
    void SetMotionControl(std::unique_ptr<MotionControl> motion) { motion_ = std::move(motion); }
    // The forwards to the motion controller; a unit without one is a NullReferenceException naming the call.
    bool SetMotion(std::int32_t motionId);
    void PlayMotionDirect(std::int32_t phase);
    void SetMotionMode(std::int32_t mode);
    void TrySetMotionValue(std::int32_t value);
    void SetMotionKind(std::int32_t commandId);
    void SetMotionType(std::int32_t type);
    void ClearSideFlag();
    void RefreshSideFlag();
    void SetStateTarget(std::shared_ptr<void> target);
    void SetStateData(std::shared_ptr<void> data);
    // The kind of the action's first command (int 4); without one, or for kind 11, 623 when the action's
    // used item is of master kind 1, else 11; handed to the controller with the action.
    void SetMotionKindForAction(const BattleAction& action);

    // Null until one is set; setting one drops the one before.
    // The reaction component; null while the unit has none (a foe's controller gives it one at Init, a party
    // member has none).
    Reactions* GetReactions() const { return reactions_.get(); }
    void SetReactions(std::unique_ptr<Reactions> reactions) { reactions_ = std::move(reactions); }

    Controller* GetController() const { return controller_.get(); }
    void SetController(std::unique_ptr<Controller> controller);

protected:
    // Told after each increment of the busy counter; a foe's unit only counts (nothing here).
    virtual void OnBusyRaised() {}

    BattleUnit(std::int32_t sideKind, BattleUnitStatus* parameters)
        : parameters_(parameters), sideKind_(sideKind) {}
    void SetParametersPointer(BattleUnitStatus* parameters) { parameters_ = parameters; }

private:
    BattleUnitStatus* parameters_ = nullptr;
    std::int32_t sideKind_ = kPartySide;
    std::int32_t facing_ = kNoFacing;
    std::int32_t wantedFacing_ = kNoFacing;
    std::int32_t slotIndex_ = 0;
    bool removed_ = false;
    std::int32_t formationGroup_ = 0;
    std::int32_t stateValue_ = 0;
    std::int32_t busyCount_ = 0;
    std::vector<std::int32_t> actionIds_;
    std::vector<std::int32_t> pendingConditionIds_;
    std::int32_t extraValue_ = 0;
    bool ready_ = true;
    std::int32_t hitCounter_ = 0;
    std::int32_t resultTableSize_ = 0;
    bool behaviourFlag_ = false;
    bool flagA_ = false;
    bool flagC_ = false;
    BattleUnit* linkedUnit_ = nullptr;
    std::shared_ptr<BattleResourceSet> pendingResourceSet_;
    bool conditionSwitch_ = false;
    std::vector<std::int32_t> suppressedRecordIds_;
    std::vector<std::int32_t> traits_;
    std::vector<std::int32_t> conditionIds_;
    BehaviourList conditionBehaviours_;
    std::vector<BattleUnit*> recentTargets_;
    BattleUnit* recentAttacker_ = nullptr;
    const MasterRecord* recentCommand_ = nullptr;
    UnitModifierTables modifierTables_;
    eng::Ref<eng::Object> view_;
    std::unique_ptr<Controller> controller_;
    std::unique_ptr<MotionControl> motion_;
    std::unique_ptr<Reactions> reactions_;
};

}  // namespace game
