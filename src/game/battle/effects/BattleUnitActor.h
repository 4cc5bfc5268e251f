#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/effects/StrikeEffect.h"
#include "game/battle/effects/WeaponLookAttachment.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;
class BattleUnit;
class BattleUnitView;
class HorizontalShaker;
class UnitOverlay;
class BattleWeaponSprite;
class PartyUnitView;
class MasterRecord;

// The actor that moves and animates a battle unit's picture in build variant 6 (party members, and foes
// once they are given their monster record): it plays the view's body animations by motion name, shows and
// hides the view's hands and moves the view's transform. This class holds the shared operations (the
// animation plays, the straight, arc and return moves) and the idle, standing and hop states; a state it
// does not handle keeps the base's empty handlers. Main thread only.
class BattleUnitActor : public ActorStateMachineBase {
public:
    // The step animations, names of the animation data beside the motion-name table; a loop of either
    // always cycles in kMoveCycle.
    static constexpr const char* kMoveAnimationA = "StepOut";
    static constexpr const char* kMoveAnimationB = "StepBack";
    static constexpr float kMoveCycle = 0.4f;
    // The chant's first animation, a name of the animation data beside the motion-name table.
    static constexpr const char* kChantStartAnimation = "ChantStart";
    // A hop of states 65 and 66: its height in pixels and the timer value that ends it.
    static constexpr float kHopHeight = 16.0f;
    static constexpr float kHopLength = 0.5f;

    // The view must be a BattleUnitView (anything else is an InvalidCastException); the holder is where a
    // lost view is looked up again.
    void Setup(ActorView* view, eng::Transform* holder) override;
    // The view; a lost one is looked up again on the holder (with a log line). NullReferenceException when
    // the holder has none either.
    BattleUnitView& GetView();

    // The body animator's animation has finished and no attack sequence runs.
    bool CanProceed() override;
    bool HasRecord() const { return record != nullptr; }
    // A foe's body (a record is set) is drawn mirrored, on both animators.
    void SetRecord(const MasterRecord* monster);
    void SetFlagA(bool value) { flagA = value; }
    // The value stored on both animators beside their mirror flag; nothing while the view is absent.
    void SetAnimatorValue(std::int32_t value);

    // The named animation once (or looped) on the body animator and on the second animator when the view
    // has one. NullReferenceException without a body animator.
    void PlayOnce(const std::string& name);
    void PlayLoop(const std::string& name);
    // Animation id of the motion-name table.
    void PlayOnce(std::int32_t motion);
    // The cycle of both animators; nothing while the view is absent.
    void SetCycle(float seconds);

    // The kind of the executing action's attack, from its first command and kinds: 5 (command 9) and 0
    // (command 10), 2 to 4 by the sub-kind, 1 for a plain attack of a unit whose strikes the battle rules
    // double or quadruple, else 0. Kinds 0 and 1 step forward before they strike. 0 without an executing
    // action or command.
    void ComputeAttackKind();
    // The executing action's first command is a throw (column 4 = 604 and one of the throw commands).
    static bool IsThrowCommand();
    // Whether the executing action takes no step (and plays no animation) out (forward) or back.
    bool ShouldSkipStep(bool forward, bool back);
    // The step out's target (a foe's 16 px to the right, a party member's 16 px in front of its place by the
    // formation kind), the start where the view stands; then the timer reset.
    void SetStepOutTarget();
    // The effect slots (the look of the weapon in the acting hand) set up for the executing action, its view
    // and its attacking hand: always when forced, else only for a command of kind 4, 608 or 609. Nothing
    // without an executing action.
    void PrepareEffectSlots(bool force);
    // The hand the executing action strikes with: the first for attack hand 1, the second for 2, for 0 the
    // hand its actor's weapons give (BattleAction::GetAttackHand); none for another value, without an
    // executing action or on a view without hands.
    BattleWeaponSprite* GetActionHand();
    // The effect slots' look ends (all: its load is dropped too); nothing before Setup.
    void StopEffectSlots(bool all = false);
    // One frame of the effect slots: a pinned look keeps its place; nothing before Setup.
    void RunEffectSlots();
    // The walk to the place mirrored through the battle's origin: the world position kept in
    // savedWorldPosition, the target the point with x and y negated (its depth kept; the walk keeps its
    // height as every straight move does), home the start; the walk loops move animation A.
    void StartWorldMirrorMove();

    // One frame of a move from startPosition to targetPosition (the view keeps its height); on arrival the
    // view stands on the target and its motion controller goes back to idle.
    void MoveStraight(float speed);
    // The same; on arrival a unit holding a condition of the unit-condition table also turns round.
    void MoveStraightTurning(float speed);
    // One frame of the attack step's hop: an arc hopHeight high over stepDuration; a progress that is not a
    // number counts as 0.
    void HopArc(float speed);
    // One frame of the way back, which takes half a second at speed 1.
    void ReturnMove(float speed);

    void RunHandler(std::int32_t handler) override;
    // The enter of states 65 (two hops) and 66 (one).
    void Hop(std::int32_t count) override;

    // The instant weapon attacks (the first two keys of each weapon block, either hand): the attack's kind
    // taken and both hands hidden; nothing more shows in these states.
    void AttackInstant();
    void AttackInstant35(bool /*firstHand*/) override { AttackInstant(); }
    void AttackInstant39(bool /*firstHand*/) override { AttackInstant(); }
    void AttackInstant43(bool /*firstHand*/) override { AttackInstant(); }
    void AttackInstant47(bool /*firstHand*/) override { AttackInstant(); }
    void AttackInstant51(bool /*firstHand*/) override { AttackInstant(); }
    void AttackInstant55(bool /*firstHand*/) override { AttackInstant(); }

    // The timed weapon attacks (the last two keys of each weapon block, either hand): the begin sets the
    // attack up (a stepping kind, 0 or 1, first hops forward), the update runs it by its sub-step; busy holds
    // the action from the begin until the unit settles in place or is home again.
    void AttackBegin35(bool firstHand) override;
    void AttackUpdate35(bool firstHand) override;
    void AttackBegin39(bool firstHand) override;
    void AttackUpdate39(bool firstHand) override;
    void AttackBegin43(bool firstHand) override;
    void AttackUpdate43(bool firstHand) override;
    void AttackBegin47(bool firstHand) override;
    void AttackUpdate47(bool firstHand) override;
    void AttackBegin51(bool firstHand) override;
    void AttackUpdate51(bool firstHand) override;
    void AttackBegin55(bool firstHand) override;
    void AttackUpdate55(bool firstHand) override;
    // The attack step: a stepping kind hops kAttackStep px towards the foes from where it stands (home);
    // every kind restarts the timer with the attack's hop height and step length.
    void BeginStep();
    // Three slashes of the hand's strike around the middle between the hand and the target, each a tenth of a
    // second after the one before.
    void SpawnSlashEffects(BattleWeaponSprite& hand, const std::string& first, const std::string& second);
    // The slashes advanced (at three times the clock); true once all three have finished.
    bool UpdateSlashEffects();
    void ClearSlashEffects();
    // The swinging hand's grip: 1 grip C, 2 grip A.
    void SetSwingPose(std::int32_t pose);
    // The flickering hand in grip pose 1 (index 0) or 2 (index 1).
    void SetFlickerPose(std::int32_t index, bool withPoseValue);
    // A thrown hand's turn step 0 to 3.
    void Spin(std::int32_t step);

    // --- entry, escape, overlay and the further poses ---------------------------------------------------
    // The entry's approach: character 33 walks in slowly with condition 607 and not at all without it; a
    // unit without a second body part that holds condition 676 walks in directly (its height moves too).
    void ComputeApproachFlags();
    // One frame of the entry walk; nothing when the unit does not approach.
    void MoveWithApproachFlags(float speed);
    // The entry's start: where the view appears (hidden until the effects it shows with are ready).
    void StartEntry();
    // A foe's entry place by its record's column 3 (1 to 7; 2 comes in from beyond the screen's edge); any
    // other value is a warning and changes nothing (false).
    bool PlaceByRecord();
    // The escape's target: beyond the screen's edge by the body's width, raised for the rising commands.
    void SetEscapeTarget();
    // Formation kind 4 only: every party member standing in this view's place (its slot is the view's
    // layout index) whose row value is neither 2 nor kEscapeRowValue turns round (its view's scale x negated)
    // and takes kEscapeRowValue, so a second call (the fade's exit, then the escape) turns nobody again.
    void TurnPartyForEscape();
    // The row value an escape's turn gives: the row state's default 0 (the value no formation row uses).
    static constexpr std::int32_t kEscapeRowValue = 0;
    void ShowOverlay();
    void HideOverlay();
    void StartOverlay();

    std::int32_t characterId = 0;
    bool approachDirect = false;
    bool slowApproach = false;
    bool noApproach = false;
    bool directPlacement = false;
    // The entry waits for the effects before it shows the view.
    bool entryWaiting = false;
    // The current command is one of the rising commands (340, 1322).
    bool specialCommandStep = false;
    eng::Vector3 stepOutTarget;
    eng::Vector3 savedWorldPosition;
    // The view was mirrored by state 28 and is turned back when it is left.
    bool flipped = false;

    // The weapons whose thrown hand changes grip sprites instead of turning.
    static constexpr std::int32_t kGripSpinWeapons[] = {63, 64};
    // How far an attack's step hops, in pixels, and how high.
    static constexpr float kAttackStep = 24.0f;
    static constexpr float kAttackHopHeight = 8.0f;
    static constexpr float kAttackStepDuration = 0.5f;

    std::int32_t subStep35 = 0;
    std::int32_t subStep39 = 0;
    std::int32_t subStep43 = 0;
    std::int32_t subStep47 = 0;
    std::int32_t subStep51 = 0;
    std::int32_t subStep55 = 0;
    // The hand's base of a pose shown by block 39 (zero unless set).
    eng::Vector3 firstHandPose;
    eng::Vector3 secondHandPose;
    bool specialWeapon = false;
    std::int32_t flickerIndex = 0;
    eng::Ref<BattleWeaponSprite> flickerHand;
    float flickerDuration = 1.0f;
    float flickerTimer = 0.0f;
    float rangedDuration = 0.5f;
    std::vector<std::unique_ptr<StrikeEffect>> slashEffects;
    eng::Vector3 throwPosition;
    eng::Vector3 throwStart;
    eng::Vector3 throwEnd;
    eng::Vector3 handHome;
    float throwHeight = 0.0f;
    float throwDuration = 1.0f;
    eng::Ref<BattleWeaponSprite> activeHand;
    std::int32_t spinIndex = 0;
    float spinTimer = 0.0f;
    std::int32_t swingPose = 0;
    float swingDuration = 0.3f;
    eng::Ref<BattleWeaponSprite> swingHand;

    // The game constants naming the three throw commands (column 4 = 604) whose hand flies to the target.
    static constexpr const char* kThrowCommandKeys[] = {"ThrowCommand1", "ThrowCommand2", "ThrowCommand3"};
    // How far a step out goes, in pixels.
    static constexpr float kStepLength = 16.0f;

    float hopHeight = 0.0f;
    eng::Vector3 arcPosition;
    float stepDuration = 1.0f;
    eng::Vector3 hopBase;
    std::int32_t hopCount = 0;
    std::int32_t hopsDone = 0;
    bool flagA = false;
    eng::Vector3 hopOrigin;
    // The start of the step out, which a weapon block's hop writes over and its return gives back: the step
    // back goes to the start it finds, so the member ends where she stood before the attack.
    eng::Vector3 stepOutStart;
    bool busy = false;
    // The current step ends with a turn (a throw's step).
    bool turnAround = false;
    std::int32_t attackKind = 0;
    const MasterRecord* record = nullptr;
    // The effect slot list, made at Setup.
    std::unique_ptr<WeaponLookAttachment> effectSlots;
    // The cycle of the weak and cheering loops.
    float loopCycle = 0.8f;

private:
    void MoveStraightBy(float speed, bool turning);
    void EnterIdle();
    // A skipped step stays where the view stands: the step's update still runs and ends the step there
    // (the targets of an earlier step, or none yet, would move the view).
    void StandStill();
    void EnterStepOut();
    void EnterStepBack();
    void UpdateStep();
    void UpdateHop();
    // The view's hands hidden; a view without hands (a foe's) has none to hide.
    void HideHands();
    // Motion 0 on the view's motion controller. NullReferenceException without one.
    void RequestIdle();
    void RequestMotion(std::int32_t motion);
    // NullReferenceException without one.
    BattleSpriteRenderer& BodyRenderer();
    // The fade back in of a unit that rises: the body white and faded out, then faded in over a second.
    void EnterFadeIn();
    // NullReferenceException without a party view's two hands.
    PartyUnitView& HandedView();
    // A hand raised (pose 1) or striking (pose 2) with the body's pose of the first hand's weapon kind.
    void EnterWeaponPose(bool firstHand, bool strike);
    void UpdateFadeIn();
    // A walk to the view's place in the front (group 1) or back (group 2) row; formation kind 4 stays.
    void EnterRowMove(const char* animation, std::int32_t layoutGroup);
    // The collapsed look; a unit that has HP again asks for the fade back in.
    void EnterCollapsed();

    // The handlers of BattleUnitActorPoses.cpp; false for a handler they do not serve.
    bool RunPoseHandler(std::int32_t handler);
    BattleUnit* OwnUnit();
    // NullReferenceException without an overlay.
    UnitOverlay& Overlay();
    // The object's sway widget (`own` when given). NullReferenceException without one.
    static HorizontalShaker& SwayOf(eng::GameObject& object, HorizontalShaker* own);
    static void StartSway(HorizontalShaker& sway, std::int32_t count);
    void UpdateEntry();
    void EnterEscape();
    void UpdateEscape();
    void UpdateCastOverlay();
    void UpdateFlash();
    void EnterSlide();
    void UpdateSlide();
    void ExitSlide();
    void EnterRiseMove();
    // Command 1 in action phase 1 to 4: the weapon selection's state of that phase.
    void RedirectWeapon();
    void CheckArrival();
    // State 28: beside the action's linked unit (a bound target's binder, or the linked unit's side of the
    // field), mirrored where it faces the other way; nothing without a linked unit and a target.
    void PlaceBesideTarget();
    // The view's scale x negated, and flipped set.
    void MirrorView();
    // The view mirrored (its world place kept), or back unmirrored where it was and idle.
    void Flip(bool back);

    // --- the weapon blocks ------------------------------------------------------------------------------
    // The hand of a block's argument; null when the view has none.
    BattleWeaponSprite* AttackHand(bool firstHand);
    void ShowHandPose(BattleWeaponSprite* hand, bool secondPose, const eng::Vector3& base);
    std::int32_t RaiseAnimation(bool firstHand);
    std::int32_t StrikeAnimation(bool firstHand);
    bool IsSteppingKind() const { return attackKind == 0 || attackKind == 1; }
    // One frame of the step out's hop; true once `share` of the step's length has passed.
    bool HopUntil(float share);
    // The timer advanced by a frame; true once it reaches `length`.
    bool WaitFor(float length);
    // The end steps every block shares: a wait of `wait`, the walk home, the settle.
    void ReturnWait(std::int32_t& subStep, std::int32_t returnStep, float wait);
    void ReturnHome(std::int32_t& subStep);
    void Settle(std::int32_t& subStep, float wait);
    // The three end steps of a block whose wait step is `returnWait` (the walk home and the settle follow
    // it); false for a step that is none of them.
    bool UpdateEndSteps(std::int32_t& subStep, std::int32_t returnWait);
    // After the strike: kinds 1, 2 and 5 settle where they stand (`returnWait` + 2), the others wait and
    // return.
    void ChooseAfterStrike(std::int32_t& subStep, std::int32_t returnWait);
    // The slashes of a strike run out, then cleared with the hand back home; false while they run.
    bool FinishSlashes();
    void Strike51(bool firstHand);
    void SwingSetUp(bool firstHand);
    void Strike39(bool firstHand, float trail);
    // A thrown hand's flight set-up to the target (out) or back to its place.
    void StartThrow(bool firstHand);
    float ThrowDuration() const;
    // One frame of the flight; true on arrival.
    bool Fly();
    eng::Vector3 PoseValue(bool firstHand);

    eng::Ref<BattleUnitView> view_;
    eng::Ref<eng::Transform> viewHolder_;
};

}  // namespace game
