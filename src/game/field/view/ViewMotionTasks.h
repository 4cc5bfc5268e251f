#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/system/tasks/ITask.h"

namespace game {

class MapCameraRig;
class TaskRunner;

// The timed motions of the tilted view that the field map controller asks for: a climb value, a heading and
// a third view value animated from one number to another over a time, and the followed actor walked step by
// step in a direction turned by the heading. Several tasks run at once (a parallel task runner). While they
// run, a climb rate and a turn rate grow and decay smoothly and are handed back to the owner, and the
// followed actor shows the motion of the current climb and turn directions. Main thread only.
class ViewMotionTasks {
public:
    using Setter = std::function<void(float)>;
    using Getter = std::function<float()>;

    // The climb rate's growth per second and cap, and the turn rate's.
    static constexpr float kClimbRate = 27.0f;
    static constexpr float kTurnRate = 5.0f;
    // The motions by [vertical direction + 1][horizontal direction + 1].
    static const std::array<std::array<const char*, 3>, 3>& DirectionMotionTable();

    ViewMotionTasks();
    ~ViewMotionTasks();
    ViewMotionTasks(const ViewMotionTasks&) = delete;
    ViewMotionTasks& operator=(const ViewMotionTasks&) = delete;

    // The follow component (its target is the walked actor), the owner's rate receivers and the value
    // callbacks; the runner is made anew.
    void Initialize(MapCameraRig* follow, Setter onTurnRate, Setter onClimbRate, Setter setClimb,
                    Setter setHeading, Setter setValue, Getter getClimb, Getter getHeading, Getter getValue);
    // Which rates are integrated; the rates and the turn direction back to 0 and every running task ended.
    void Configure(bool climbAxis, bool turnAxis);
    bool GetClimbAxis() const { return climbAxis_; }
    bool GetTurnAxis() const { return turnAxis_; }
    void Start();
    // Advances every task once, then the rates and the followed actor's motion; nothing while no task runs.
    void Update();
    void Release();

    void AddClimbTask(float seconds, float to);
    void AddClimbTaskFrom(float seconds, float from, float to);
    void AddTurnTask(float seconds, float delta);
    void AddTurnTaskFrom(float seconds, float from, float delta);
    void AddValueTask(float seconds, float to);
    void AddValueTaskFrom(float seconds, float from, float to);
    void AddStepTask(float seconds, const eng::Vector2& direction, std::int32_t speedKind);

    // The followed actor (when it is an actor visual) plays the table's motion for the direction (x
    // horizontal, y vertical, each truncated to -1, 0 or 1) unless it already shows it. A direction outside
    // -1..1 is an eng::IndexOutOfRangeException.
    void ShowDirectionMotion(float x, float y);
    // The followed actor's visual plays the table's motion at (column + 1, row + 1), even when it shows it
    // already, when it has that motion; false when it has not, for a cell outside the table and without an
    // actor visual.
    bool PlayDirectionMotion(float column, float row);
    // One 16-pixel step of the followed actor in the direction turned by the heading.
    void StepActor(const eng::Vector2& direction, std::int32_t speedKind);

    std::size_t GetActiveCount() const;
    float GetClimbRate() const { return climbRate_; }
    float GetTurnRate() const { return turnRate_; }
    std::int32_t GetClimbDirection() const { return climbDirection_; }
    std::int32_t GetTurnDirection() const { return turnDirection_; }
    const std::string& GetMotionName() const { return motionName_; }

private:
    struct Timed {
        float seconds = 0.0f;
        float elapsed = 0.0f;
    };
    static std::int32_t Sign(float value) { return value >= 0.0f ? 1 : -1; }
    void Add(TaskPtr task);
    void RefreshMotionName();
    // The followed actor plays the motion unless it already shows it (nothing without an actor visual).
    void PlayOnFollowed(const std::string& name);
    float StepRate(float rate, float input, float perSecond, float cap) const;

    eng::Ref<MapCameraRig> follow_;
    std::unique_ptr<TaskRunner> runner_;
    std::string motionName_;
    std::int32_t turnDirection_ = 0;
    std::int32_t climbDirection_ = 0;
    bool stepping_ = false;
    eng::Vector2 input_;
    float climbRate_ = 0.0f;
    float turnRate_ = 0.0f;
    bool climbAxis_ = false;
    bool turnAxis_ = false;
    Setter onTurnRate_;
    Setter onClimbRate_;
    Setter setClimb_;
    Setter setHeading_;
    Setter setValue_;
    Getter getClimb_;
    Getter getHeading_;
    Getter getValue_;
};

}  // namespace game
