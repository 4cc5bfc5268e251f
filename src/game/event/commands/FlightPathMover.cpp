/*
 * Moves a mount along key curves and turns, banks and pitches the map view to match. Each axis has
 * two copies of the same curve, one running a short lead time ahead of the other: the following
 * copy gives the position, and the gap between the two gives the heading and the climb. Start must
 * come before the first Update, and Update is then called once per frame, advancing the curves
 * before anything is read from them. A mover that is not driving still advances its curves but
 * leaves the mount's position alone.
 */
#include "game/event/commands/FlightPathMover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/field/actors/TiltActor.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

// Zero counts as positive, so the result is never 0 and value * SignOf(value) is the absolute
// value.
float SignOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Moves the value by the step towards 0 and stops there.
float EaseToZero(float value, float step) {
    const float sign = SignOf(value);
    value -= step * sign;
    // A value of -3 with a step of 1 becomes -2; with a step of 5 it would pass zero, and the max
    // holds it there.
    return std::max(0.0f, value * sign) * sign;
}

// The z curves are empty pointers on a flight without altitude, so an empty one is skipped.
void StartCurve(const std::unique_ptr<RoundedCurve>& curve) {
    if (curve)
        curve->Start();
}

void UpdateCurve(const std::unique_ptr<RoundedCurve>& curve) {
    if (curve)
        curve->Update();
}

}  // namespace

FlightPathMover::FlightPathMover(const std::vector<ValueRange>& xKeys, const std::vector<ValueRange>& yKeys,
                                 const std::vector<ValueRange>* zKeys, double smoothing, float leadTime,
                                 float bankLimit, eng::Component* target, float headingDeadZone)
    : leadTime_(leadTime), target_(target), bankLimit_(bankLimit), headingDeadZone_(headingDeadZone) {
    for (std::size_t i = 0; i < 2; ++i) {
        // Both copies are built from the same keys but are separate objects, because each keeps
        // its own progress.
        xCurves_[i] = std::make_unique<RoundedCurve>(xKeys, smoothing);
        yCurves_[i] = std::make_unique<RoundedCurve>(yKeys, smoothing);
        if (zKeys != nullptr)
            zCurves_[i] = std::make_unique<RoundedCurve>(*zKeys, smoothing);
    }
    finished_ = false;
}

// Starts only the leading copies; Step starts the following ones once the lead time has passed.
void FlightPathMover::Start() {
    StartCurve(xCurves_[kLeading]);
    StartCurve(yCurves_[kLeading]);
    StartCurve(zCurves_[kLeading]);
    startTime_ = eng::Time::time();
    followerStarted_ = false;
    finished_ = false;
}

void FlightPathMover::Step() {
    UpdateCurve(xCurves_[kLeading]);
    UpdateCurve(yCurves_[kLeading]);
    UpdateCurve(zCurves_[kLeading]);
    if (followerStarted_) {
        UpdateCurve(xCurves_[kFollowing]);
        UpdateCurve(yCurves_[kFollowing]);
        UpdateCurve(zCurves_[kFollowing]);
        // The flight ends with the following copies, as they place the mount. The z curves are not
        // asked, so altitude keys that run longer are cut off.
        if (xCurves_[kFollowing]->IsFinished() && yCurves_[kFollowing]->IsFinished())
            finished_ = true;
        return;
    }
    const float now = eng::Time::time();
    if (static_cast<double>(now - startTime_) < static_cast<double>(leadTime_))
        return;
    StartCurve(xCurves_[kFollowing]);
    StartCurve(yCurves_[kFollowing]);
    StartCurve(zCurves_[kFollowing]);
    followerStarted_ = true;
    // This is the time of the actual frame, and the flight commands count their fades and
    // decisions from it.
    followerStartTime_ = now;
    // Without this first value, the first turn would be measured against a heading the mount never
    // had.
    if (const std::optional<float> heading = GetHeading())
        previousHeading_ = *heading;
}

// The direction from the following to the leading point in degrees: 0 along +y, 90 along -x, 270
// along +x. For dx 1 and dy 0 the arc cosine gives 90 and the dx test turns it into 270. Two
// points that coincide have no direction and give nullopt.
std::optional<float> FlightPathMover::GetHeading() const {
    const auto dx = static_cast<float>(xCurves_[kLeading]->GetValue() - xCurves_[kFollowing]->GetValue());
    const auto dy = static_cast<float>(yCurves_[kLeading]->GetValue() - yCurves_[kFollowing]->GetValue());
    const float lengthSquared = dy * dy + dx * dx;
    if (!(lengthSquared > std::numeric_limits<float>::denorm_min()))
        return std::nullopt;
    // The ratio is clamped: rounding may take it a hair past 1, where the arc cosine has no value.
    const float ratio = std::clamp(dy / std::sqrt(lengthSquared), -1.0f, 1.0f);
    float degrees = std::acos(ratio) * 57.29578f;
    if (dx > 0.0f)
        degrees = 360.0f - degrees;
    return degrees;
}

void FlightPathMover::UpdateTurn(IEventScriptProvider* view) {
    const std::optional<float> heading = GetHeading();
    const float delta = eng::Time::deltaTime();
    // With no direction the bank eases back to level, and previousHeading_ is kept so that the
    // next turn is measured from the last known heading.
    if (!heading) {
        if (!driving_)
            return;
        bank_ = EaseToZero(bank_, delta * kBankRate);
        if (view != nullptr)
            view->SetFlightBank(bank_);
        turnDirection_ = 0.0f;
        return;
    }
    if (driving_ && view != nullptr)
        view->SetFlightHeading(*heading);
    // From 350 to 10 the plain difference is -340, which the correction makes 20; from 5 to 355 it
    // is 350, which becomes -10.
    float change = *heading - previousHeading_;
    // A turn across north is a small turn.
    if (*heading < 30.0f && previousHeading_ > 330.0f)
        change += 360.0f;
    else if (*heading > 330.0f && previousHeading_ < 30.0f)
        change -= 360.0f;
    if (headingDeadZone_ > std::fabs(change))
        change = 0.0f;
    const float turnSign = SignOf(change);
    if (turnSign * change > 0.0f) {
        bank_ += delta * (turnSign * kBankRate);
        // The limit applies on the side of the turn: at a limit of 5, a bank of 4.8 plus 0.5 stops
        // at 5. A turn to the other side first works off the present bank.
        bank_ = std::min(bankLimit_, bank_ * turnSign) * turnSign;
    } else if (bank_ * SignOf(bank_) > 0.0f) {
        bank_ = EaseToZero(bank_, delta * kBankRate);
    }
    if (view != nullptr)
        view->SetFlightBank(bank_);
    turnDirection_ = change != 0.0f ? -turnSign : 0.0f;
    // Updated even when the change fell in the dead zone, so small changes do not add up to a turn
    // over several frames.
    previousHeading_ = *heading;
}

void FlightPathMover::UpdateAltitude(IEventScriptProvider* view) {
    if (!driving_) {
        climbDirection_ = 0.0f;
        return;
    }
    const auto following = static_cast<float>(zCurves_[kFollowing]->GetValue());
    const auto leading = static_cast<float>(zCurves_[kLeading]->GetValue());
    // Positive while the route rises, since the leading copy is already at the later altitude.
    const float climb = leading - following;
    const float climbSign = SignOf(climb);
    climbDirection_ = climb == 0.0f ? 0.0f : climbSign;
    const float delta = eng::Time::deltaTime();
    if (climbSign * climb > 0.0f) {
        pitch_ += delta * (climbSign * kPitchRate);
        // Grows towards the limit and eases back in level flight, just as the bank does in
        // UpdateTurn.
        pitch_ = std::min(kPitchLimit, pitch_ * climbSign) * climbSign;
    } else if (pitch_ * SignOf(pitch_) > 0.0f) {
        pitch_ = EaseToZero(pitch_, delta * kPitchRate);
    }
    if (view != nullptr) {
        view->SetFlightAltitude(following);
        view->SetFlightPitch(pitch_);
    }
}

void FlightPathMover::ApplyPosition() {
    if (!target_)
        throw ScriptException("The flight's mount is gone: it has no transform to move");
    eng::Transform* transform = target_->transform();
    const eng::Vector3 current = transform->position();
    // The routes set only x and y; the mount keeps its own z, and the altitude goes to the view
    // instead.
    transform->set_position(eng::Vector3{static_cast<float>(xCurves_[kFollowing]->GetValue()),
                                         static_cast<float>(yCurves_[kFollowing]->GetValue()), current.z});
}

void FlightPathMover::PushTilt(IEventScriptProvider* view) {
    // A mount that is no TiltActor, such as a plain transform, passes no tilt to itself or to the
    // view.
    auto* tilting = target_ ? dynamic_cast<TiltActor*>(target_.get()) : nullptr;
    if (tilting == nullptr)
        return;
    // The mount keeps them for its own lean; the view tilts the map with them.
    tilting->SetTiltDirections(turnDirection_, climbDirection_);
    if (view != nullptr)
        view->SetTiltDirections(turnDirection_, climbDirection_);
}

// Returns false only when the flight had already ended before the call; the frame that ends it
// still returns true, so callers ask IsFinished.
bool FlightPathMover::Update() {
    if (finished_)
        return false;
    Step();
    // Until the following copies run there is neither a position nor a gap to read, so the mount
    // and the view stay untouched.
    if (!followerStarted_)
        return true;
    IEventScriptProvider* view = EventCommandSeams::Current().ScriptProvider();
    if (!finished_) {
        if (driving_)
            ApplyPosition();
        UpdateTurn(view);
        if (zCurves_[kFollowing])
            UpdateAltitude(view);
    }
    PushTilt(view);
    return true;
}

}  // namespace game
