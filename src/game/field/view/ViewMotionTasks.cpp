/*
 * Turns each timed request into a closure that counts its own elapsed time and that a parallel
 * runner calls once per Update. The closures talk to Update through shared fields: the two
 * directions, input_ and stepping_. Update clears input_ and stepping_, runs the tasks, turns what
 * they left into the climb and turn rates, and then picks the actor's motion. The closures capture
 * this, so the object has to outlive its tasks.
 */
#include "game/field/view/ViewMotionTasks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/view/MapCameraRig.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

// Rows differ only in the middle column, so a sideways direction wins over a vertical one. No
// direction at all, cell [1][1], gives the down motion.
const std::array<std::array<const char*, 3>, 3>& ViewMotionTasks::DirectionMotionTable() {
    static const std::array<std::array<const char*, 3>, 3> table{{
        {FieldActorVisual::kLeftMotion, FieldActorVisual::kDownMotion, FieldActorVisual::kRightMotion},
        {FieldActorVisual::kLeftMotion, FieldActorVisual::kDownMotion, FieldActorVisual::kRightMotion},
        {FieldActorVisual::kLeftMotion, FieldActorVisual::kUpMotion, FieldActorVisual::kRightMotion},
    }};
    return table;
}

ViewMotionTasks::ViewMotionTasks() = default;
// Defined here because the header only declares TaskRunner, and unique_ptr needs the complete type
// to delete it.
ViewMotionTasks::~ViewMotionTasks() = default;

void ViewMotionTasks::Initialize(MapCameraRig* follow, Setter onTurnRate, Setter onClimbRate, Setter setClimb,
                                 Setter setHeading, Setter setValue, Getter getClimb, Getter getHeading,
                                 Getter getValue) {
    follow_ = follow;
    onTurnRate_ = std::move(onTurnRate);
    onClimbRate_ = std::move(onClimbRate);
    setClimb_ = std::move(setClimb);
    setHeading_ = std::move(setHeading);
    setValue_ = std::move(setValue);
    getClimb_ = std::move(getClimb);
    getHeading_ = std::move(getHeading);
    getValue_ = std::move(getValue);
    turnDirection_ = 0;
    // Gives StepActor a motion name to pass before the first Update has run.
    RefreshMotionName();
    runner_ = std::make_unique<TaskRunner>(TaskRunner::kParallel);
}

void ViewMotionTasks::Configure(bool climbAxis, bool turnAxis) {
    climbAxis_ = climbAxis;
    turnAxis_ = turnAxis;
    // A turn task itself clears this only on the run after its time is up.
    turnDirection_ = 0;
    climbRate_ = 0.0f;
    turnRate_ = 0.0f;
    if (runner_ != nullptr)
        runner_->EndAll();
}

void ViewMotionTasks::Start() {
    if (runner_ != nullptr)
        runner_->Start();
}

std::size_t ViewMotionTasks::GetActiveCount() const {
    return runner_ != nullptr ? runner_->GetActiveCount() : 0;
}

// Tasks can still be added afterwards: Add makes a new runner, but with the callbacks and the
// follow reference empty they only count their time.
void ViewMotionTasks::Release() {
    follow_ = nullptr;
    if (runner_ != nullptr)
        runner_->Dispose();
    runner_ = nullptr;
    onTurnRate_ = onClimbRate_ = setClimb_ = setHeading_ = setValue_ = nullptr;
    getClimb_ = getHeading_ = getValue_ = nullptr;
}

void ViewMotionTasks::Add(TaskPtr task) {
    if (runner_ == nullptr)
        runner_ = std::make_unique<TaskRunner>(TaskRunner::kParallel);
    // Started before the move, since the pointer may be empty once it has been handed on.
    task->Start();
    runner_->Add(std::move(task));
}

void ViewMotionTasks::AddClimbTask(float seconds, float to) {
    // The start value is read when the task is added, not on its first run; it is 0 without a
    // getter.
    AddClimbTaskFrom(seconds, getClimb_ ? getClimb_() : 0.0f, to);
}

void ViewMotionTasks::AddClimbTaskFrom(float seconds, float from, float to) {
    // Sign gives 1 for 0, so a climb with equal ends counts as upward. Climb tasks share this
    // field: the latest one added sets it.
    climbDirection_ = Sign(to - from);
    Add(ActionTask::Create([this, t = Timed{seconds}, from, to]() mutable {
        // A task of 0 seconds finishes on its first run without writing a value, which also keeps
        // the division below away from zero.
        if (t.elapsed < t.seconds) {
            t.elapsed += eng::Time::deltaTime();
            if (setClimb_)
                setClimb_(eng::Mathf::Lerp(from, to, t.elapsed / t.seconds));
            // Stored with the sign turned round; StepRate turns it back, so the rate grows towards
            // the climb direction. Written on each run because Update clears it.
            input_.y = static_cast<float>(-climbDirection_);
            return false;
        }
        // Cleared on the run after the last value, in time for the motion refresh of the same
        // Update.
        climbDirection_ = 0;
        return true;
    }));
}

// Takes a change, not a target as the climb and value tasks do: from heading 90 a delta of -180
// ends at -90, with no wrap into a full circle.
void ViewMotionTasks::AddTurnTask(float seconds, float delta) {
    AddTurnTaskFrom(seconds, getHeading_ ? getHeading_() : 0.0f, delta);
}

void ViewMotionTasks::AddTurnTaskFrom(float seconds, float from, float delta) {
    turnDirection_ = Sign(delta);
    Add(ActionTask::Create([this, t = Timed{seconds}, from, delta]() mutable {
        if (t.elapsed < t.seconds) {
            t.elapsed += eng::Time::deltaTime();
            if (setHeading_)
                setHeading_(from + delta * eng::Mathf::Clamp01(t.elapsed / t.seconds));
            input_.x = static_cast<float>(-turnDirection_);
            return false;
        }
        turnDirection_ = 0;
        return true;
    }));
}

void ViewMotionTasks::AddValueTask(float seconds, float to) {
    AddValueTaskFrom(seconds, getValue_ ? getValue_() : 0.0f, to);
}

void ViewMotionTasks::AddValueTaskFrom(float seconds, float from, float to) {
    // Touches neither a direction nor input_, so a value task alone changes no rate and no motion.
    Add(ActionTask::Create([this, t = Timed{seconds}, from, to]() mutable {
        if (t.elapsed < t.seconds) {
            t.elapsed += eng::Time::deltaTime();
            if (setValue_)
                setValue_(eng::Mathf::Lerp(from, to, t.elapsed / t.seconds));
            return false;
        }
        return true;
    }));
}

void ViewMotionTasks::AddStepTask(float seconds, const eng::Vector2& direction, std::int32_t speedKind) {
    Add(ActionTask::Create([this, t = Timed{seconds}, direction, speedKind]() mutable {
        if (t.elapsed < t.seconds) {
            t.elapsed += eng::Time::deltaTime();
            // Called on every run with the heading of that moment, so a turn task running
            // alongside can bend the walk.
            StepActor(direction, speedKind);
            // Lets the rates grow this frame. Update looks at it after all tasks have run, so the
            // order of step and turn tasks does not matter.
            stepping_ = true;
            return false;
        }
        return true;
    }));
}

void ViewMotionTasks::StepActor(const eng::Vector2& direction, std::int32_t speedKind) {
    MapCameraRig* follow = follow_.get();
    auto* actor =
        follow != nullptr && follow->target ? dynamic_cast<FieldActor*>(follow->target.get()) : nullptr;
    if (actor == nullptr)
        return;
    const eng::Vector3 at = actor->transform()->position();
    const float heading = (getHeading_ ? getHeading_() : 0.0f) * std::numbers::pi_v<float> / 180.0f;
    // Rotates the direction counterclockwise by the heading: at 90 degrees, (1, 0) becomes (0, 1)
    // and the target lies 16 units up in y.
    const float vx = direction.x * std::cos(heading) - direction.y * std::sin(heading);
    const float vy = direction.x * std::sin(heading) + direction.y * std::cos(heading);
    eng::Vector3 target{at.x + 16.0f * vx, at.y + 16.0f * vy, at.z};
    // Inside a task, motionName_ is still the name of the previous refresh, since Update refreshes
    // it after the tasks. The direction is passed unturned.
    actor->MoveTo(target, speedKind, motionName_, false, direction, 0.0f);
}

// Moves a rate by perSecond for each second: towards the input's direction while a step task runs,
// otherwise back to 0.
float ViewMotionTasks::StepRate(float rate, float input, float perSecond, float cap) const {
    const float dt = eng::Time::deltaTime();
    const float s = static_cast<float>(-Sign(input));
    if (stepping_ && input != 0.0f) {
        rate += dt * s * perSecond;
        // Multiplying by s before and after lets one min cap both signs: with s = -1 and cap 27, a
        // rate of -28.7 becomes 28.7, then 27, then -27.
        return std::min(cap, rate * s) * s;
    }
    if (rate == 0.0f)
        return 0.0f;
    const float sign = static_cast<float>(Sign(rate));
    rate -= dt * sign * perSecond;
    // Stops the decay at 0 instead of crossing it: a rate of 1 lowered by 2.7 gives 0, not -1.7.
    return std::max(0.0f, rate * sign) * sign;
}

void ViewMotionTasks::Update() {
    // Without a task the rates keep their values and the owner gets no call.
    if (runner_ == nullptr || runner_->GetActiveCount() == 0)
        return;
    input_ = eng::Vector2{0.0f, 0.0f};
    stepping_ = false;
    runner_->Update();
    // The old rate is tested, so a decaying rate is still handed over in the frame it reaches 0,
    // and then the calls stop.
    if (turnAxis_ && (turnRate_ != 0.0f || (stepping_ && input_.x != 0.0f))) {
        turnRate_ = StepRate(turnRate_, input_.x, kTurnRate, kTurnRate);
        if (onTurnRate_)
            onTurnRate_(turnRate_);
    }
    if (climbAxis_ && (climbRate_ != 0.0f || (stepping_ && input_.y != 0.0f))) {
        climbRate_ = StepRate(climbRate_, input_.y, kClimbRate, kClimbRate);
        if (onClimbRate_)
            onClimbRate_(climbRate_);
    }
    RefreshMotionName();
    PlayOnFollowed(motionName_);
}

void ViewMotionTasks::ShowDirectionMotion(float x, float y) {
    // The cast drops the fraction towards 0, so (0.9, -1) becomes column 1, row 0, the down
    // motion.
    const auto column = static_cast<std::int32_t>(x) + 1;
    const auto row = static_cast<std::int32_t>(y) + 1;
    if (row < 0 || row > 2 || column < 0 || column > 2)
        throw eng::IndexOutOfRangeException(fmt::format(
            "ViewMotionTasks: the direction ({}, {}) lies outside the direction motion table", x, y));
    PlayOnFollowed(DirectionMotionTable()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

bool ViewMotionTasks::PlayDirectionMotion(float column, float row) {
    const auto x = static_cast<std::int32_t>(column) + 1;
    const auto y = static_cast<std::int32_t>(row) + 1;
    if (x < 0 || x > 2 || y < 0 || y > 2)
        return false;
    MapCameraRig* follow = follow_.get();
    auto* visual =
        follow != nullptr && follow->target ? dynamic_cast<FieldActorVisual*>(follow->target.get()) : nullptr;
    const std::string name = DirectionMotionTable()[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    if (visual == nullptr || !visual->HasMotion(name))
        return false;
    visual->PlayMotion(name, std::optional<bool>(true), std::nullopt);
    return true;
}

void ViewMotionTasks::PlayOnFollowed(const std::string& name) {
    MapCameraRig* follow = follow_.get();
    auto* visual =
        follow != nullptr && follow->target ? dynamic_cast<FieldActorVisual*>(follow->target.get()) : nullptr;
    // Update comes here each frame; the name check keeps it from calling PlayMotion again for a
    // motion already shown.
    if (visual != nullptr && visual->GetCurrentMotionName() != name)
        visual->PlayMotion(name, std::optional<bool>(true), std::nullopt);
}

void ViewMotionTasks::RefreshMotionName() {
    // The turn direction is mirrored: 1 picks column 0, left, and -1 picks column 2, right. Both
    // directions are only ever -1, 0 or 1, so the indices stay within 0 to 2.
    motionName_ = DirectionMotionTable()[static_cast<std::size_t>(climbDirection_ + 1)]
                                        [static_cast<std::size_t>(1 - turnDirection_)];
}

}  // namespace game
