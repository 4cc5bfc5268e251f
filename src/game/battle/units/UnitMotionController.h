#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

class ActorStateMachineBase;
class BattleUnitView;

// Decides which state a battle unit's actor state machine shows. Two layers: the standing motion, chosen
// from the motion value and the stance flags, and the explicit motions (ids 0 to 21) and action phases (0 to
// 4), which take precedence while set. A lock counter freezes the standing motion while another activity
// holds the unit; units of type 8 or 9 ignore locks. Owns the actor state machine: Start takes it from the
// battle-side variant selector unless one was set. Showing a state without one is a NullReferenceException.
// Main thread only.
class UnitMotionController : public BattleUnit::MotionControl {
public:
    // The actor state that the variant's motion provider answers "none" with.
    static constexpr std::int32_t kNoState = 72;
    static constexpr std::int32_t kInitialCommandId = 34;

    explicit UnitMotionController(bool isParty) : isParty_(isParty) {}
    ~UnitMotionController() override;

    // Nothing when the actor state machine exists; otherwise the selector's party machine (its variant-6 one
    // in build variant 6) or its foes' machine, bound to the controller's view (when it has one) and
    // initialised (in state 0). A party controller whose view is not a party unit's is a
    // NullReferenceException.
    void Start();
    // The view that carries the controller (set by whoever builds the view); null until then and once the
    // view is destroyed. A controller that goes first takes itself off the view.
    void SetView(BattleUnitView* view);
    BattleUnitView* GetView() const { return view_.get(); }
    // The per-frame update of the actor state machine.
    void Update();
    void SetActorStateMachine(std::shared_ptr<ActorStateMachineBase> machine) { actor_ = std::move(machine); }
    ActorStateMachineBase* GetActorStateMachine() const { return actor_.get(); }

    // --- explicit motions and phases ------------------------------------------------------------------
    // The lock and hold gates, then the motion table; a repeated id is ignored. Answers whether it applied.
    bool SetMotion(std::int32_t motionId) override;
    void PlayActionMotion(std::int32_t phase) override;
    void SetMode(std::int32_t mode) override;
    // The kind of a command id (4 for an id the table does not list); stored unless the kind is frozen.
    void SetKindForCommand(std::int32_t commandId, const BattleAction* action) override;
    void SetKind(std::int32_t kind) override {
        if (!kindFrozen_)
            kind_ = kind;
    }
    void SetUnitType(std::int32_t type) override { unitType_ = type; }
    // NullReferenceException without an actor state machine.
    std::int32_t GetActorStateKey() const override;
    // The actor's pending value (0 without an actor); the actor's sequences are what set it.
    std::int32_t GetPendingMotion() const override;
    bool HasActorState() const override { return actor_ != nullptr; }
    // The victory stance is the second stance flag.
    void SetVictoryStance(bool value) override { SetStanceB(value); }
    static std::int32_t KindForCommand(std::int32_t commandId, const BattleAction* action);

    // --- the standing motion --------------------------------------------------------------------------
    void TrySetMotionValue(std::int32_t value, bool force) override;
    // State 25 while the counter is raised and the side flag is clear, else state 0.
    void PlayIdle();
    void PlayTypeMotion();
    void PlayState59() { Show(59); }
    void SetForceState22(bool value) override;
    void SetTypeMotion(bool value) override;
    void ChangeCounter(bool increment);
    void SetRun(bool value);
    void SetStanceA(bool value);
    void SetHold(bool hold, std::int32_t motionId) override;
    // The override flag a condition sets while it holds the unit's look (condition 2); the standing motion
    // is applied again.
    void SetOverrideFlag(bool value) {
        overrideFlag_ = value;
        ReapplyStanding();
    }
    bool GetOverrideFlag() const { return overrideFlag_; }
    void SetTurned(bool value);
    void SetStanceC(bool value);

    // --- locks ----------------------------------------------------------------------------------------
    void PushLock(bool increment) override;
    void ResetLocks();
    bool IsLockedForMotion() const { return !IsSpecialType() && locked_; }
    bool IsSpecialType() const { return unitType_ == 8 || unitType_ == 9; }
    bool IsMotionFree() const;

    // With a sprite actor (one whose picture can be replaced: the foes'), its main sprite faces left when
    // mirrored and right otherwise, its size kept; other actors flip themselves.
    void SetFlip(bool mirrored);
    void ClearSideFlag() override { sideFlag_ = false; }
    void SetSideFlag(bool value) { sideFlag_ = value; }
    bool GetSideFlag() const { return sideFlag_; }
    // A party unit's side flag follows its two hands: set when both hold an equipment record of kind 1 (int
    // 2); other units keep theirs.
    void RefreshSideFlag(const BattleUnit& unit) override;
    // The actor state machine keeps the objects (ActorStateMachineBase::targetObject and refA); nothing
    // without one.
    void SetStateTarget(std::shared_ptr<void> target) override;
    void SetStateData(std::shared_ptr<void> data) override;
    // Whether this is the unit's motion controller.
    bool IsControllerOf(const BattleUnit& unit) const { return unit.GetMotionControl() == this; }
    void ForwardToActor(std::int32_t value);

    std::int32_t GetKind() const { return kind_; }
    std::int32_t GetUnitType() const { return unitType_; }
    std::int32_t GetMode() const { return mode_; }
    std::int32_t GetMotionValue() const { return motionValue_; }
    std::int32_t GetActionPhase() const { return actionPhase_; }
    std::int32_t GetMotionOverride() const { return motionOverride_; }
    std::int32_t GetSpecialMotion() const { return specialMotion_; }
    std::int32_t GetCurrentCommandId() const { return currentCommandId_; }
    std::int32_t GetLockCount() const { return lockCount_; }
    bool IsLocked() const { return locked_; }
    bool IsTurned() const { return turned_; }
    bool IsHeld() const { return hold_; }
    bool IsForceState22() const { return forceState22_; }
    bool IsParty() const { return isParty_; }
    void SetStanceB(bool value) { flagStanceB_ = value; }
    void SetKindFrozen(bool value) { kindFrozen_ = value; }
    // The other idle stance: a member standing again after a turn takes idle motion 5, not 6.
    bool IsStanceD() const { return stanceFlagD_; }
    void SetStanceD(bool value) { stanceFlagD_ = value; }
    // The chant flag: a chanting party member steps out to the chant place.
    bool IsChanting() const { return chanting_; }
    void SetChanting(bool value) { chanting_ = value; }
    // The battle unit whose controller this is; null when no unit of the battle has it.
    BattleUnit* FindOwnUnit() const;
    // The motion counter ChangeCounter raises and lowers.
    std::int32_t GetCounter() const { return counter_; }

    // The unit's pose kind (0 none): the pose a motion sequence holds the unit in (2 while it winds up, 0
    // after), unless the fixed-pose flag keeps the pose someone else set; the actor's slide (state 34) ends
    // with none.
    bool fixedPose = false;
    std::int32_t poseValue = 0;
    // Steps of the unit's moves still to play; an action task that waits for the unit waits for 0.
    std::int32_t pendingSteps = 0;

private:
    bool LockApplies() const { return IsLockedForMotion(); }
    void Show(std::int32_t state);
    // Whether the actor came back to state 3 from the collapsed state 23 while its unit's condition 602
    // behaviour still holds the collapse: the standing motion then returns to 23.
    bool StaysCollapsed() const;
    void ReapplyStanding() { TrySetMotionValue(motionValue_, false); }
    void ApplyExplicit(std::int32_t motionId, std::int32_t state);
    // The actor state the service hub's motion provider gives the unit for action phase 1 to 4.
    std::int32_t ProviderPhaseState(std::int32_t phase) const;

    std::shared_ptr<ActorStateMachineBase> actor_;
    std::int32_t mode_ = 0;
    std::int32_t kind_ = 0;
    std::int32_t motionValue_ = 0;
    std::int32_t actionPhase_ = 0;
    std::int32_t motionOverride_ = 0;
    std::int32_t appliedMotion_ = 0;
    std::int32_t specialMotion_ = 0;
    bool chanting_ = false;
    std::int32_t unitType_ = 0;
    bool forceState22_ = false;
    bool locked_ = false;
    std::int32_t lockCount_ = 0;
    bool flagRun_ = false;
    bool flagStanceA_ = false;
    bool flagStanceB_ = false;
    bool flagTypeMotion_ = false;
    bool hasCounter_ = false;
    std::int32_t counter_ = 0;
    bool hold_ = false;
    bool overrideFlag_ = false;
    bool kindFrozen_ = false;
    bool turned_ = false;
    bool stanceFlagC_ = false;
    bool stanceFlagD_ = false;
    bool sideFlag_ = false;
    std::int32_t currentCommandId_ = kInitialCommandId;
    bool isParty_ = false;
    eng::Ref<BattleUnitView> view_;
};

}  // namespace game
