#pragma once

#include "engine/core/Coroutine.h"

namespace game {

class MainSceneSetController;
class SceneFlowOwner;

// The frame-spread routines that take the main scene set through its start: entering state 1, preloading
// then entering state 1, loading the scene lists of states 2 to 6 in order while timing the load, and
// waiting for the scenes of the owner's mask. Each yields while it waits; none can be reset
// (NotSupportedException). The scene registry's current controller must be the main scene-set controller
// (InvalidCastException otherwise; NullReferenceException without one).
class SceneFlowUtil {
public:
    SceneFlowUtil() = delete;

    static constexpr int kFirstState = 1;
    static constexpr int kEndState = 7;
    static constexpr float kStopFraction = 0.8f;

    static MainSceneSetController& CurrentMainController();

    static eng::Routine EnterStateRoutine();
    static eng::Routine PreloadRoutine(SceneFlowOwner& owner);
    // The stopwatch stops once, after the load of the first state whose index / 7 is above 0.8 (state 6).
    static eng::Routine StepStatesRoutine(SceneFlowOwner& owner);
    static eng::Routine WaitStateRoutine(SceneFlowOwner& owner);
};

}  // namespace game
