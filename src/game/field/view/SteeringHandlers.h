#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/SteerMotionTable.h"

namespace eng {
class Sprite;
}

namespace game {

class TouchDragIndicator;

// The field view as the steering handlers drive it: the roll, the tilt with its range, the two sways and the
// notice that the on-screen display changed. The field map controller's view answers it
// (ControllerSteerView).
class SteerView {
public:
    virtual ~SteerView() = default;
    virtual float GetPerspectiveRoll() const = 0;
    virtual void SetPerspectiveRoll(float angle) = 0;
    virtual float GetTilt(bool clamp) const = 0;
    virtual void SetTilt(float t) = 0;
    virtual void SetTiltRange(float low, float high) = 0;
    virtual void SetPitchSway(float x) = 0;
    virtual void SetBankSway(float angle) = 0;
    virtual void NotifyHudChanged() = 0;
};

// The steering view over the field map controller's forwarders; without a controller it does nothing and
// answers 0.
class ControllerSteerView final : public SteerView {
public:
    FieldMapController* controller = nullptr;

    float GetPerspectiveRoll() const override;
    void SetPerspectiveRoll(float angle) override;
    float GetTilt(bool clamp) const override;
    void SetTilt(float t) override;
    void SetTiltRange(float low, float high) override;
    void SetPitchSway(float x) override;
    void SetBankSway(float angle) override;
    void NotifyHudChanged() override;
};

// What the touch steering handlers use of the field's on-screen display: the held state of the two tilt
// buttons (8 tilts up, 9 down), the forward window (6) that is enabled only while the actor stands, window
// 11's image and window 12's callbacks (a two-state switch that passes its state).
class SteeringHud {
public:
    virtual ~SteeringHud() = default;
    virtual bool IsButtonHeld(std::int32_t button) const = 0;
    virtual bool IsWindow6Enabled() const = 0;
    virtual void SetWindow6State(bool on) = 0;
    virtual void SetWindowSprite(eng::Sprite* sprite) = 0;
    virtual void AddWindow12Callback(std::function<void(bool)> callback) = 0;
};

// The state and steps every steering handler shares: the turn and tilt rates (per frame, not scaled by the
// frame time), the sways (which follow the frame time), the turn factors of the two boosts, this frame's
// movement and the motion chosen for the next frame.
struct SteerState {
    // The motion of the handlers without tilt while the actor neither drives nor turns.
    static constexpr const char* kStopMotion = "stop";
    static constexpr float kTurnStep = 0.2f;
    static constexpr float kTurnDecay = 0.1f;
    static constexpr float kTiltStep = 0.005f;
    static constexpr float kTiltLimit = 0.02f;
    static constexpr float kTiltDecay = 0.00125f;
    static constexpr float kBankLimit = 5.0f;
    static constexpr float kPitchLimit = 27.0f;
    static constexpr float kTurnMotionRate = 0.4f;
    static constexpr float kTiltMotionRate = 0.01f;

    float turnRate = 0.0f;
    float tiltRate = 0.0f;
    eng::Vector2 input{0.0f, 0.0f};
    float leftFactor = 1.0f;
    float rightFactor = 1.0f;
    float pitchSway = 0.0f;
    float bankSway = 0.0f;
    std::string motionName;

    // The roll turned by the rate that input x adds (factor f: its magnitude is held within 2 x f), then
    // the rate decays by 0.1; the bank sway builds towards the turn while `build` and x is not 0, else it
    // settles back to 0 (and is not sent once it is there).
    void StepTurn(SteerView& view, float factor, bool build);
    // The tilt moved by the rate that y adds (held within 0.02; the tilt stays within 0 and 1), then the rate
    // decays by 0.00125; the pitch sway as the bank sway, up to 27.
    void StepTilt(SteerView& view, float y, bool build);
    // The motion of the full table (the tilting handlers).
    void ChooseTiltMotion();
    // The middle row's motion, or the stop motion when the view barely turns and the actor is not driving.
    void ChooseLevelMotion(bool driving);
    // One step of the actor in the direction turned by the view's roll, with the step mode.
    void MoveForward(FieldActor& actor, SteerView& view, const eng::Vector2& direction, std::int32_t mode,
                     bool keep) const;
    // The turn factor of input x: the left one for x < 0, the right one for x > 0, else 1.
    float FactorFor(float x) const;
    // The column the turn rate or the bank sway gives.
    std::int32_t Column() const;
};

// The base of the four steering handlers: the view they drive (the controller's unless one is set) and the
// on-screen display they use (none: its calls are skipped and the tilt buttons read as released).
class SteerHandlerBase {
public:
    void SetView(SteerView* view) { view_ = view; }
    void SetHud(SteeringHud* hud) { hud_ = hud; }
    SteeringHud* GetHud() const { return hud_; }
    const SteerState& GetSteerState() const { return steer_; }
    SteerState& MutableSteerState() { return steer_; }

protected:
    SteerView& ViewOf(FieldMapController* camera);
    // Plays the chosen motion when the actor's motion differs; with `restart` also when it is the same and
    // has ended (not busy, its play mode 1).
    void ReplayMotion(FieldActor& actor, bool restart) const;
    // Whether the actor's motion of this name plays once (its play mode 1).
    static bool IsOneShotMotion(const FieldActor& actor, const std::string& name);

    SteerState steer_;
    SteerView* view_ = nullptr;
    ControllerSteerView controllerView_;
    SteeringHud* hud_ = nullptr;
};

// Steering by pad with tilt: left and right roll the view (the boosts, buttons 3 and 2, double the turn),
// up and down tilt it, button 0 drives forward, and the brake (button 6, or both boosts) stops the turn and
// the sways and lets the movement step the actor a tile along the view.
class PadSteerTiltHandler : public FieldControlHandler, public SteerHandlerBase {
public:
    void SetActor(FieldActor* actor) override;
    void OnMove(const eng::Vector2& direction) override;
    void OnButtonDown(int button) override;
    void OnButtonUp(int button) override;
    void OnInputFrame() override;
    void SetActive(bool on) override;
    void StopControl() override { ClearButtons(); }
    void ClearButtons();
    std::int32_t GetHandlerKind() const { return 1; }

    bool IsForwardHeld() const { return forward_; }
    bool IsBraking() const { return brake_ || (leftBoost_ && rightBoost_); }

    std::string TypeName() const override { return "PadSteerTiltHandler"; }

private:
    bool leftBoost_ = false;
    bool rightBoost_ = false;
    bool brake_ = false;
    bool forward_ = false;
};

// Steering by pad without tilt: forward by button 0 or up; the actor stops (its stop motion) when it
// neither drives nor turns. Activation levels the view.
class PadSteerHandler : public FieldControlHandler, public SteerHandlerBase {
public:
    void SetActor(FieldActor* actor) override;
    void OnMove(const eng::Vector2& direction) override;
    void OnButtonDown(int button) override;
    void OnButtonUp(int button) override;
    void OnInputFrame() override;
    void SetActive(bool on) override;
    void StopControl() override { ClearButtons(); }
    void ClearButtons();
    std::int32_t GetHandlerKind() const { return 2; }

    std::string TypeName() const override { return "PadSteerHandler"; }

private:
    bool Driving() const { return forward_ || steer_.input.y > 0.0f; }

    bool leftBoost_ = false;
    bool rightBoost_ = false;
    bool forward_ = false;
};

// The pointer drag both touch steering handlers share: the stick shows once the touch has been held 0.2 s,
// and a drag of 80 or more (upwards only, unless drags may go every way) is this frame's movement.
class TouchSteerBase : public TouchHandlerBase, public SteerHandlerBase {
public:
    static constexpr float kStickDelay = 0.2f;
    static constexpr float kDragThreshold = 80.0f;

    void OnMove(const eng::Vector2& direction) override;
    void OnPointerDown(const eng::Vector2& point);
    void OnPointerDrag(const eng::Vector2& point);
    void OnPointerUp();
    // Reads the first touch (else the mouse's left button) into the three pointer operations, then steps.
    void OnInputFrame() override;
    float GetHoldTimer() const { return holdTimer_; }

    // The on-screen stick (none: not shown).
    eng::Ref<TouchDragIndicator> stick;

protected:
    virtual bool DragsEveryWay() const { return false; }
    virtual void ChooseMotion() = 0;
    // The frame step after the pointer.
    virtual void StepFrame() = 0;
    // Window 6 enabled exactly while the actor stands (the controller told when it changes).
    void ToggleWindow();
    void HideStick();

    float holdTimer_ = 0.0f;
    bool touching_ = false;
};

// Steering by pointer drags with tilt: the drag turns (up drives forward), HUD buttons 8 and 9 tilt. In
// direct mode drags go every way and step the actor a tile along the view, turning nothing. Window 12 of
// the on-screen display switches direct mode: its callback runs SetDirectMode with the window's state.
class TouchSteerTiltHandler : public TouchSteerBase {
public:
    // The key of the motion whose first frame is window 11's image while the ride stands for the area.
    static constexpr const char* kWindowSpriteMotion = "icon";

    void SetActor(FieldActor* actor) override;
    void SetActive(bool on) override;
    std::int32_t GetSteerKind() const override { return 1; }
    void SetDirectMode(bool on) { directMode_ = on; }
    bool IsDirectMode() const { return directMode_; }

    std::string TypeName() const override { return "TouchSteerTiltHandler"; }

protected:
    bool DragsEveryWay() const override { return directMode_; }
    void ChooseMotion() override { steer_.ChooseTiltMotion(); }
    void StepFrame() override;

private:
    bool directMode_ = false;
    const void* callbackHud_ = nullptr;
};

// Steering by pointer drags without tilt: an upward drag drives forward, its sideways part turns.
class TouchSteerHandler : public TouchSteerBase {
public:
    void SetActor(FieldActor* actor) override;
    void SetActive(bool on) override;
    std::int32_t GetSteerKind() const override { return 2; }

    std::string TypeName() const override { return "TouchSteerHandler"; }

protected:
    void ChooseMotion() override { steer_.ChooseLevelMotion(steer_.input.y > 0.0f); }
    void StepFrame() override;
};

}  // namespace game
