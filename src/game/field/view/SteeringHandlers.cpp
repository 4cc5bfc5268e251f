/*
 * Turns pad buttons, pad directions and pointer drags into a rolling, tilting view and a moving
 * actor. Each handler stores the movement in its SteerState, whose steps change the rates and
 * sways, send them to the SteerView and pick a motion name from the result. In a frame the actor
 * is moved first, with the roll from before this frame's turn; then the view is stepped, the
 * motion chosen earlier is played, the next one is chosen and the input is cleared. A direction
 * therefore lasts one frame unless OnMove brings it again.
 */
#include "game/field/view/SteeringHandlers.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/EventSystem.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldTouchInteractController.h"
#include "game/field/view/TouchDragIndicator.h"
#include "game/system/input/PrimaryPointer.h"

namespace game {

namespace {

constexpr float kSteerTileSize = 16.0f;

// The limit keeps the value's sign (0 counts as positive).
float LimitMagnitude(float value, float limit) {
    return std::fabs(value) > limit ? eng::Mathf::Sign(value) * limit : value;
}

// Builds towards g x the limit while building, else settles back to 0; false when it already was 0 (and
// stays so).
bool StepSway(float& sway, float rate, float limit, float g, bool build) {
    // Both callers pass the same number as rate and limit, so a sway takes one second from 0 to
    // its limit at any frame rate: with 5 and a 0.1 s frame a step is 0.5.
    const float step = eng::Time::deltaTime() * rate;
    if (build) {
        sway = LimitMagnitude(sway + step * g, limit);
        return true;
    }
    // The false result lets the caller skip the setter; the frame that reaches 0 still returns
    // true, so the view does get the final 0.
    if (sway == 0.0f)
        return false;
    sway = eng::Mathf::MoveTowards(sway, 0.0f, step);
    return true;
}

}  // namespace

// --- the controller's view ---

float ControllerSteerView::GetPerspectiveRoll() const {
    return controller != nullptr ? controller->GetPerspectiveRoll() : 0.0f;
}
void ControllerSteerView::SetPerspectiveRoll(float angle) {
    if (controller != nullptr)
        controller->SetPerspectiveRoll(angle);
}
float ControllerSteerView::GetTilt(bool clamp) const {
    return controller != nullptr ? controller->GetTilt(clamp) : 0.0f;
}
void ControllerSteerView::SetTilt(float t) {
    if (controller != nullptr)
        controller->SetTilt(t);
}
void ControllerSteerView::SetTiltRange(float low, float high) {
    if (controller != nullptr)
        controller->SetTiltRange(low, high);
}
void ControllerSteerView::SetPitchSway(float x) {
    if (controller != nullptr)
        controller->SetPitchSway(x);
}
void ControllerSteerView::SetBankSway(float angle) {
    if (controller != nullptr)
        controller->SetBankSway(angle);
}
void ControllerSteerView::NotifyHudChanged() {
    if (controller != nullptr)
        controller->NotifyHudChanged();
}

// --- the shared steps ---

float SteerState::FactorFor(float x) const {
    return x < 0.0f ? leftFactor : (x > 0.0f ? rightFactor : 1.0f);
}

void SteerState::StepTurn(SteerView& view, float factor, bool build) {
    const float x = input.x;
    // Left input is negative and so raises the rate: with x = -1 and factor 1 the first frame
    // rolls by 0.2 and keeps 0.1, the second rolls by 0.3 and keeps 0.2. Factor 2 makes the step
    // 0.4 and the cap 4. FactorFor gives 1 for x = 0, so a boosted rate above 2 is cut to 2 once
    // the input is gone.
    turnRate = LimitMagnitude(turnRate - x * kTurnStep * factor, 2.0f * factor);
    if (turnRate != 0.0f) {
        view.SetPerspectiveRoll(view.GetPerspectiveRoll() + turnRate);
        turnRate = eng::Mathf::MoveTowards(turnRate, 0.0f, kTurnDecay);
    }
    // With build false or x at 0 the bank settles back even while the remaining rate still rolls
    // the view.
    if (StepSway(bankSway, kBankLimit, kBankLimit, -eng::Mathf::Sign(x), build && x != 0.0f))
        view.SetBankSway(bankSway);
}

void SteerState::StepTilt(SteerView& view, float y, bool build) {
    // Up input makes the rate negative and lowers the tilt. With y held at 1 the rate left after
    // three frames is -0.01125, enough for row 0 of the motion table.
    tiltRate = LimitMagnitude(tiltRate - y * kTiltStep, kTiltLimit);
    if (tiltRate != 0.0f) {
        view.SetTilt(eng::Mathf::Clamp01(view.GetTilt(true) + tiltRate));
        tiltRate = eng::Mathf::MoveTowards(tiltRate, 0.0f, kTiltDecay);
    }
    if (StepSway(pitchSway, kPitchLimit, kPitchLimit, -eng::Mathf::Sign(y), build && y != 0.0f))
        view.SetPitchSway(pitchSway);
}

std::int32_t SteerState::Column() const {
    const float s = eng::Mathf::Sign(turnRate);
    // s times the rate is its magnitude. A left turn has a positive rate, so 1 - 1 gives column 0;
    // a right turn gives 1 + 1 = 2.
    if (s * turnRate >= kTurnMotionRate)
        return static_cast<std::int32_t>(1.0f - s);
    // When the rate is small the bank still decides, which keeps the turning motion until the sway
    // has settled to 1 or less.
    if (std::fabs(bankSway) > 1.0f)
        return static_cast<std::int32_t>(1.0f - eng::Mathf::Sign(bankSway));
    return 1;
}

void SteerState::ChooseTiltMotion() {
    const float t = eng::Mathf::Sign(tiltRate);
    // A tilt rate of -0.015 gives t = -1 and row 0, 0.015 gives row 2, and a magnitude under 0.01
    // gives the level row.
    const std::int32_t row = t * tiltRate >= kTiltMotionRate ? static_cast<std::int32_t>(t + 1.0f) : 1;
    motionName = SteerMotionTable::Get(row, Column());
}

void SteerState::ChooseLevelMotion(bool driving) {
    // These are Column's own thresholds, so an actor that is not driving gets either the stop
    // motion or a turning one; the straight level motion is left to driving.
    if (std::fabs(turnRate) < kTurnMotionRate && std::fabs(bankSway) <= 1.0f && !driving) {
        motionName = kStopMotion;
        return;
    }
    motionName = SteerMotionTable::Get(1, Column());
}

void SteerState::MoveForward(FieldActor& actor, SteerView& view, const eng::Vector2& direction,
                             std::int32_t mode, bool keep) const {
    const eng::Vector3 p = actor.transform()->position();
    // Only the target is turned by the roll; MoveTo also gets the unturned direction. The
    // direction's length scales the step: at roll 0, (0, 1) puts the target 16 further in y and
    // (0.5, 0) puts it 8 further in x.
    const eng::Vector3 v = eng::Quaternion::Euler(0.0f, 0.0f, view.GetPerspectiveRoll()) *
                           eng::Vector3{direction.x, direction.y, 0};
    eng::Vector3 target{p.x + v.x * kSteerTileSize, p.y + v.y * kSteerTileSize, p.z};
    actor.MoveTo(target, mode, motionName, keep, direction, 0.0f);
}

// --- the handlers' base ---

SteerView& SteerHandlerBase::ViewOf(FieldMapController* camera) {
    if (view_ != nullptr)
        return *view_;
    // The camera is stored anew at each call, so the view follows a controller that changed since
    // the last frame.
    controllerView_.controller = camera;
    return controllerView_;
}

bool SteerHandlerBase::IsOneShotMotion(const FieldActor& actor, const std::string& name) {
    const auto* visual = dynamic_cast<const FieldActorVisual*>(&actor);
    return visual != nullptr && visual->HasMotion() && visual->HasMotion(name) &&
           visual->GetMotionPlayMode(name) == 1;
}

void SteerHandlerBase::ReplayMotion(FieldActor& actor, bool restart) const {
    const std::string& name = steer_.motionName;
    auto* visual = dynamic_cast<FieldActorVisual*>(&actor);
    // A drawn actor whose motion set lacks the steering motion keeps the motion it has.
    if (visual != nullptr && (!visual->HasMotion() || !visual->HasMotion(name)))
        return;
    // An actor that is not a FieldActorVisual has no name to compare, so a chosen motion is played
    // on it at each call.
    const std::string current = visual != nullptr ? visual->GetCurrentMotionName() : std::string();
    if (current != name)
        actor.PlayMotion(name, std::nullopt, std::nullopt);
    else if (restart && !actor.IsMotionPlaying() && IsOneShotMotion(actor, name))
        actor.PlayMotion(name, std::nullopt, std::nullopt);
}

// --- steering by pad with tilt ---

void PadSteerTiltHandler::SetActor(FieldActor* actor) {
    FieldControlHandler::SetActor(actor);
    steer_.ChooseTiltMotion();
}

void PadSteerTiltHandler::OnMove(const eng::Vector2& direction) {
    steer_.input = direction;
    // The tilt motion comes from the rates and the bank, which this input does not move until the
    // next OnInputFrame.
    steer_.ChooseTiltMotion();
}

void PadSteerTiltHandler::OnButtonDown(int button) {
    switch (button) {
        case 0:
            forward_ = true;
            break;
        case 2:
            rightBoost_ = true;
            // The factors are kept per side: button 2 doubles only turns with x > 0, and holding
            // button 3 as well makes IsBraking true.
            steer_.rightFactor = 2.0f;
            break;
        case 3:
            leftBoost_ = true;
            steer_.leftFactor = 2.0f;
            break;
        case 6:
            brake_ = true;
            break;
        default:
            break;
    }
}

void PadSteerTiltHandler::OnButtonUp(int button) {
    switch (button) {
        case 0:
            forward_ = false;
            break;
        case 2:
            rightBoost_ = false;
            steer_.rightFactor = 1.0f;
            break;
        case 3:
            leftBoost_ = false;
            steer_.leftFactor = 1.0f;
            break;
        case 6:
            brake_ = false;
            break;
        default:
            break;
    }
}

void PadSteerTiltHandler::ClearButtons() {
    leftBoost_ = rightBoost_ = brake_ = forward_ = false;
}

void PadSteerTiltHandler::OnInputFrame() {
    if (!ControlAllowed() || actor_ == nullptr)
        return;
    SteerView& view = ViewOf(camera_);
    if (IsBraking()) {
        // Braking drops the turn and the sways to 0 at once instead of letting them settle; each
        // sway is sent only if it was not 0 already.
        steer_.turnRate = 0.0f;
        steer_.motionName = SteerMotionTable::Get(1, 1);
        if (steer_.pitchSway != 0.0f) {
            steer_.pitchSway = 0.0f;
            view.SetPitchSway(0.0f);
        }
        if (steer_.bankSway != 0.0f) {
            steer_.bankSway = 0.0f;
            view.SetBankSway(0.0f);
        }
        if (steer_.input.x != 0.0f || steer_.input.y != 0.0f)
            steer_.MoveForward(*actor_, view, steer_.input, 1, false);
    } else {
        if (forward_)
            steer_.MoveForward(*actor_, view, {0.0f, 1.0f}, 0, false);
        steer_.StepTurn(view, steer_.FactorFor(steer_.input.x), forward_);
        steer_.StepTilt(view, steer_.input.y, forward_);
    }
    // This plays the same name that MoveForward passed on above; the choice made from this frame's
    // rates follows it and shows from the next frame.
    ReplayMotion(*actor_, false);
    steer_.ChooseTiltMotion();
    steer_.input = {0.0f, 0.0f};
}

void PadSteerTiltHandler::SetActive(bool on) {
    active_ = on;
    if (on)
        return;
    ClearButtons();
    steer_.turnRate = 0.0f;
    steer_.pitchSway = steer_.bankSway = 0.0f;
    steer_.ChooseTiltMotion();
}

// --- steering by pad without tilt ---

void PadSteerHandler::SetActor(FieldActor* actor) {
    FieldControlHandler::SetActor(actor);
    steer_.ChooseLevelMotion(Driving());
}

void PadSteerHandler::OnMove(const eng::Vector2& direction) {
    steer_.input = direction;
    // Driving reads the input just stored, so an upward direction replaces the stop motion before
    // the next frame plays it.
    steer_.ChooseLevelMotion(Driving());
}

void PadSteerHandler::OnButtonDown(int button) {
    if (button == 0) {
        forward_ = true;
    } else if (button == 2) {
        rightBoost_ = true;
        steer_.rightFactor = 2.0f;
    } else if (button == 3) {
        leftBoost_ = true;
        steer_.leftFactor = 2.0f;
    }
}

void PadSteerHandler::OnButtonUp(int button) {
    if (button == 0) {
        forward_ = false;
    } else if (button == 2) {
        rightBoost_ = false;
        steer_.rightFactor = 1.0f;
    } else if (button == 3) {
        leftBoost_ = false;
        steer_.leftFactor = 1.0f;
    }
}

void PadSteerHandler::ClearButtons() {
    leftBoost_ = rightBoost_ = forward_ = false;
}

void PadSteerHandler::OnInputFrame() {
    if (!ControlAllowed() || actor_ == nullptr)
        return;
    SteerView& view = ViewOf(camera_);
    // Taken once, before the input is cleared, so that the move, the bank and the next motion
    // agree on whether the actor drives.
    const bool driving = Driving();
    if (driving)
        steer_.MoveForward(*actor_, view, {0.0f, 1.0f}, 0, IsOneShotMotion(*actor_, steer_.motionName));
    steer_.StepTurn(view, steer_.FactorFor(steer_.input.x), driving);
    // Restart lets a play-once motion begin again after it has ended while the choice stays the
    // same; motions with another play mode are left running.
    ReplayMotion(*actor_, true);
    steer_.ChooseLevelMotion(driving);
    steer_.input = {0.0f, 0.0f};
}

void PadSteerHandler::SetActive(bool on) {
    active_ = on;
    if (on) {
        SteerView& view = ViewOf(camera_);
        view.SetTiltRange(0.0f, 1.0f);
        // This handler has no StepTilt, so it sets the tilt here on activation and does not move
        // it afterwards.
        view.SetTilt(0.0f);
        steer_.ChooseLevelMotion(Driving());
        if (actor_ != nullptr)
            ReplayMotion(*actor_, false);
        return;
    }
    // The buttons go first because Driving reads forward_; with the rate and bank at 0 and no
    // upward input, the choice below is then the stop motion.
    ClearButtons();
    steer_.turnRate = 0.0f;
    steer_.bankSway = 0.0f;
    steer_.ChooseLevelMotion(Driving());
}

// --- the touch drag ---

void TouchSteerBase::OnMove(const eng::Vector2& direction) {
    steer_.input = direction;
    ChooseMotion();
}

void TouchSteerBase::OnPointerDown(const eng::Vector2& point) {
    // Drags are measured from this first point, not from the previous one, so a finger held still
    // away from it keeps steering.
    pointerOrigin_ = point;
    holdTimer_ = 0.0f;
    touching_ = true;
}

void TouchSteerBase::OnPointerDrag(const eng::Vector2& point) {
    // The timer adds up the time of the held frames: at 0.03 s a frame the seventh drag reaches
    // 0.21, shows the stick and goes on to steer in the same call. Later drags skip this block, so
    // Show runs once per touch.
    if (holdTimer_ < kStickDelay) {
        holdTimer_ += eng::Time::deltaTime();
        if (holdTimer_ < kStickDelay)
            return;
        if (stick)
            stick->Show();
    }
    eng::Vector2 d{point.x - pointerOrigin_.x, point.y - pointerOrigin_.y};
    // A downward part is dropped before the length is taken: (60, -100) becomes (60, 0), which is
    // under 80 and gives no movement.
    if (!DragsEveryWay())
        d.y = std::max(0.0f, d.y);
    if (std::sqrt(d.x * d.x + d.y * d.y) < kDragThreshold)
        return;
    OnMove(FieldTouchInteractController::ToStepDirection(d));
    if (stick)
        stick->SetVector(d);
}

void TouchSteerBase::OnPointerUp() {
    touching_ = false;
    if (stick)
        stick->Hide();
}

void TouchSteerBase::HideStick() {
    // Clearing touching_ also ends a drag that is still held, so steering resumes only with a new
    // press.
    touching_ = false;
    if (stick)
        stick->Hide();
}

void TouchSteerBase::OnInputFrame() {
    // touching_ is set only by a press off the interface, so one that begins on a button and
    // slides away does not steer. The pointer is handled before StepFrame, which uses up this
    // frame's drag.
    const PrimaryPointer pointer = PrimaryPointer::Read();
    const eng::Vector2 position = pointer.position;
    const bool down = pointer.down;
    const bool held = pointer.held;
    const bool up = pointer.up;
    // A touch that begins on the user interface (the display's buttons) is the interface's.
    if (down && !eng::EventSystem::IsPointOverGraphic(position))
        OnPointerDown(position);
    else if (held && touching_)
        OnPointerDrag(position);
    else if (up && touching_)
        OnPointerUp();
    if (actor_ != nullptr)
        StepFrame();
}

void TouchSteerBase::ToggleWindow() {
    if (hud_ == nullptr || actor_ == nullptr)
        return;
    const bool want = !actor_->IsMoving();
    // Acting only on a change keeps the display and the controller from being told again in every
    // frame.
    if (want == hud_->IsWindow6Enabled())
        return;
    hud_->SetWindow6State(want);
    ViewOf(camera_).NotifyHudChanged();
}

// --- steering by touch with tilt ---

void TouchSteerTiltHandler::SetActor(FieldActor* actor) {
    FieldControlHandler::SetActor(actor);
    steer_.ChooseTiltMotion();
    // Window 12 switches direct mode; its callback is added once per display.
    if (hud_ != nullptr && callbackHud_ != hud_) {
        // This pointer is only compared, never dereferenced. The display has to be set before the
        // actor for the callback to be added here.
        callbackHud_ = hud_;
        eng::Ref<TouchSteerTiltHandler> self(this);
        hud_->AddWindow12Callback([self](bool state) {
            if (TouchSteerTiltHandler* handler = self.get())
                handler->SetDirectMode(state);
        });
    }
}

void TouchSteerTiltHandler::StepFrame() {
    SteerView& view = ViewOf(camera_);
    if (directMode_) {
        // Zeroing the rates here means that leaving direct mode does not resume an earlier turn or
        // tilt.
        steer_.turnRate = steer_.tiltRate = 0.0f;
        steer_.motionName = SteerMotionTable::Get(1, 1);
        if (steer_.input.x != 0.0f || steer_.input.y != 0.0f)
            steer_.MoveForward(*actor_, view, steer_.input, 1, false);
    } else {
        const bool driving = steer_.input.y > 0.0f;
        if (driving)
            steer_.MoveForward(*actor_, view, {0.0f, 1.0f}, 0, false);
        steer_.StepTurn(view, 1.0f, driving);
        // Both buttons held cancel out to 0, and without a display y is 0 as well.
        const float y = (hud_ != nullptr && hud_->IsButtonHeld(8) ? 1.0f : 0.0f) -
                        (hud_ != nullptr && hud_->IsButtonHeld(9) ? 1.0f : 0.0f);
        steer_.StepTilt(view, y, driving);
    }
    ToggleWindow();
    ReplayMotion(*actor_, false);
    steer_.ChooseTiltMotion();
    steer_.input = {0.0f, 0.0f};
}

void TouchSteerTiltHandler::SetActive(bool on) {
    const bool was = active_;
    active_ = on;
    if (on) {
        if (hud_ == nullptr)
            return;
        // The ride standing for the area shows its icon in window 11.
        eng::Sprite* sprite = nullptr;
        // A gap at any point, from a null map context to an empty frame list, leaves the sprite
        // null, and that null is still passed to the window.
        const MapStateRecord* record = mapContext_ != nullptr ? mapContext_->GetMapStateRecord() : nullptr;
        if (record != nullptr)
            if (auto* ride = dynamic_cast<FieldActorVisual*>(record->object.get());
                ride != nullptr && ride->HasMotion() && ride->HasMotion(kWindowSpriteMotion))
                if (const auto* frames = ride->GetMotionFrames(kWindowSpriteMotion);
                    frames != nullptr && !frames->empty())
                    sprite = frames->front().get();
        hud_->SetWindowSprite(sprite);
        return;
    }
    if (!was)
        return;
    steer_.turnRate = 0.0f;
    steer_.pitchSway = 0.0f;
    HideStick();
    // ToggleWindow may have disabled window 6 for a moving actor, so it is enabled again on the
    // way out.
    if (hud_ != nullptr)
        hud_->SetWindow6State(true);
}

// --- steering by touch without tilt ---

void TouchSteerHandler::SetActor(FieldActor* actor) {
    FieldControlHandler::SetActor(actor);
    ChooseMotion();
}

void TouchSteerHandler::StepFrame() {
    SteerView& view = ViewOf(camera_);
    const bool driving = steer_.input.y > 0.0f;
    if (driving)
        steer_.MoveForward(*actor_, view, {0.0f, 1.0f}, 0, IsOneShotMotion(*actor_, steer_.motionName));
    steer_.StepTurn(view, 1.0f, driving);
    ToggleWindow();
    ReplayMotion(*actor_, true);
    // ChooseMotion reads input.y to tell whether the actor drives, so it has to run before the
    // input is cleared.
    ChooseMotion();
    steer_.input = {0.0f, 0.0f};
}

void TouchSteerHandler::SetActive(bool on) {
    const bool was = active_;
    active_ = on;
    if (on) {
        SteerView& view = ViewOf(camera_);
        view.SetTiltRange(0.0f, 1.0f);
        view.SetTilt(0.0f);
        // The choice comes before the replay, so the actor shows the right motion on activation
        // without waiting for a frame.
        ChooseMotion();
        if (actor_ != nullptr)
            ReplayMotion(*actor_, false);
        return;
    }
    if (!was)
        return;
    steer_.turnRate = 0.0f;
    steer_.bankSway = 0.0f;
    HideStick();
    if (hud_ != nullptr)
        hud_->SetWindow6State(true);
}

}  // namespace game
