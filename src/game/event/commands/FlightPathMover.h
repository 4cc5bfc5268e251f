#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/curves/ValueRange.h"
#include "game/event/commands/RoundedCurve.h"

namespace game {

class IEventScriptProvider;

// Flies one target along rounded x, y and (optionally) altitude key tables. Each axis has two curves: the
// leading one starts at Start and gives the direction of travel, the following one starts the lead time
// later and gives the position. Every frame the mover hands the field's map view (the event manager's
// script provider) the heading, bank, altitude, pitch and tilt directions, in that order. A mover that is
// not driving leaves the target and the heading and altitude alone but still hands over its bank while it
// has a heading, and its tilt directions.
class FlightPathMover {
public:
    FlightPathMover(const std::vector<ValueRange>& xKeys, const std::vector<ValueRange>& yKeys,
                    const std::vector<ValueRange>* zKeys, double smoothing, float leadTime, float bankLimit,
                    eng::Component* target, float headingDeadZone);

    void Start();
    // One frame of the flight; false once it has finished (and then it does nothing). The flight finishes
    // on the frame its following x and y curves end; the altitude is not waited for. A target destroyed
    // under a driving flight is a ScriptException.
    bool Update();

    bool IsFinished() const { return finished_; }
    void SetFinished(bool finished) { finished_ = finished; }
    bool IsDriving() const { return driving_; }
    void SetDriving(bool driving) { driving_ = driving; }
    bool IsFollowerStarted() const { return followerStarted_; }
    float FollowerStartTime() const { return followerStartTime_; }
    float Bank() const { return bank_; }
    float Pitch() const { return pitch_; }
    float TurnDirection() const { return turnDirection_; }
    float ClimbDirection() const { return climbDirection_; }

private:
    static constexpr std::size_t kFollowing = 0;
    static constexpr std::size_t kLeading = 1;
    // Bank and pitch move at these rates (per second); the pitch never passes its limit.
    static constexpr float kBankRate = 5.0f;
    static constexpr float kPitchRate = 27.0f;
    static constexpr float kPitchLimit = 27.0f;

    void Step();
    // Degrees from the following to the leading position, 0 facing +y and growing the other way round from
    // +x; none while both are at the same place.
    std::optional<float> GetHeading() const;
    void UpdateTurn(IEventScriptProvider* view);
    void UpdateAltitude(IEventScriptProvider* view);
    void ApplyPosition();
    void PushTilt(IEventScriptProvider* view);

    std::array<std::unique_ptr<RoundedCurve>, 2> xCurves_;
    std::array<std::unique_ptr<RoundedCurve>, 2> yCurves_;
    std::array<std::unique_ptr<RoundedCurve>, 2> zCurves_;
    float leadTime_ = 0.0f;
    float startTime_ = 0.0f;
    float followerStartTime_ = 0.0f;
    bool followerStarted_ = false;
    bool finished_ = true;
    bool driving_ = true;
    eng::Ref<eng::Component> target_;
    float previousHeading_ = 0.0f;
    float bank_ = 0.0f;
    float bankLimit_ = 0.0f;
    float turnDirection_ = 0.0f;
    float pitch_ = 0.0f;
    float climbDirection_ = 0.0f;
    float headingDeadZone_ = 0.1f;
};

}  // namespace game
