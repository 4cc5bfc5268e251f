#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;
class BattleUnitView;
class PartyUnitView;
class UnitMotionController;

// The actor that moves and animates a party unit's picture in every build variant but 6: it walks the unit
// in, out to strike and home again, poses its hands for a strike, fades it back in, and plays the body's
// poses on the view's body animator. The weapon blocks keep the base's empty handlers. A view part a state
// needs that the view lacks is a NullReferenceException naming the view. Main thread only.
class PartyUnitActor : public ActorStateMachineBase {
public:
    // Where a chanting unit steps out to, in the parent's x.
    static constexpr float kChantPlaceX = 92.0f;
    // How far short of its front-row place a striking unit stops.
    static constexpr float kStepGap = 16.0f;
    // How long the fade back in takes.
    static constexpr float kFadeInLength = 0.8f;

    // The view must be a BattleUnitView (anything else is an InvalidCastException naming it).
    void Setup(ActorView* view, eng::Transform* holder) override;
    // The view; a lost one is looked up again on the holder (with a log line). NullReferenceException when
    // the holder has none either.
    BattleUnitView& GetView();

    // The body's one-shot has reached its end; false while an animation runs or loops.
    bool CanProceed() override;
    void SetFlagA(bool value) { flagA = value; }
    // The view's scale x turned to -|x| when mirrored, |x| otherwise.
    void SetFlip(bool mirrored);
    // The body animator's sprites of the names, in order, as the loop animation's frames; a name the
    // animator's sprites lack is a KeyNotFoundException naming it, before anything is added. Answers the
    // animator's answer.
    bool SetLoopAnimation(const std::vector<std::string>& names);

    // One frame of the move from startPosition to targetPosition at the speed (the view keeps its height);
    // every move takes duration / speed seconds whatever its length, and on arrival the motion controller
    // goes back to idle.
    void MoveStraight(float speed);
    // The walk in of a new unit from beyond the screen's edge to where it stands, or after an escape from
    // where it stands back to the escape point.
    void StartWalkIn();

    void RunHandler(std::int32_t handler) override;

    // Moves and poses the other battle code asks for by name.
    void PrepareStepForward();
    void PrepareReturnHome();
    void PrepareEscape();
    void PrepareRowMove1() { PrepareRowMove(1); }
    void PrepareRowMove2() { PrepareRowMove(2); }
    // Ends the move at once when it goes nowhere (x and y); resets the timer either way.
    void FinishIfArrived();
    // To valueA's x, which becomes home.
    void PrepareValueAMove();
    void StartOverlayWithPose();
    void HideOverlay();

    bool flagA = false;
    std::string loopName = BattleUnitSpriteAnimator::kAnimDefault;
    // The latest escape's point; (0, 0, 0) for none.
    eng::Vector3 returnPoint;
    float loopCycle = 0.8f;

private:
    void PlayOnce(const std::string& name);
    void PlayOnce(std::int32_t motion);
    void PlayLoop(const std::string& name);
    void SetCycle(float seconds);
    BattleUnitSpriteAnimator& BodyAnimator();
    BattleSpriteRenderer& BodyRenderer();
    BattleSpriteRenderer& SecondRenderer();
    UnitMotionController& Motion();
    PartyUnitView& HandedView();
    void RequestMotion(std::int32_t motion);
    void HideHands();
    void PrepareRowMove(std::int32_t layoutGroup);
    void EnterFallbackPose(std::int32_t key);
    void EnterFadeIn();
    void UpdateFadeIn();
    void EnterCollapsed();
    void UpdateCastOverlay();
    void StartOverlay();
    void EnterHurtSway();

    eng::Ref<BattleUnitView> view_;
    eng::Ref<eng::Transform> viewHolder_;
};

}  // namespace game
