#pragma once

#include <memory>

#include "engine/core/Coroutine.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/scenes/TransitionRoutines.h"

namespace game {

class SceneSetControllerC;

// The root of the viewer scene set (SceneSetControllerC): it switches the cameras to the set's, starts the
// viewer screens' asset loads, and brings the set up in its runner: state 0 (which loads the set's scenes),
// then, once they have loaded, registers and initialises them, lets the states reach their roots and, the
// frame after every scene has set its ready bit, changes to state 1. State 2 leaves the set for the loading
// set. A scene that cannot load ends the bring-up with an error naming it. Main thread only.
class SceneSetHostC final : public SceneSetHost {
public:
    static constexpr int kLeaveState = 2;
    // The destination id the loading set reads when the viewer set leaves to it.
    static constexpr int kLoadingDestinationId = TransitionRoutines::kBootUiDestinationId;

    void Start() override;
    // The runner, then the viewer set's state machine while it is the current set.
    void Update() override;
    // Releases the viewer screens' asset loads, then as every host.
    void OnDestroy() override;

    // As every host; state 2 then starts the leave.
    void ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters = nullptr) override;
    void StartLeave();

    // The leave (TransitionRoutines::FadeOutAndBootUi): fade to opaque black over 0.5 s, the common interface
    // loads, the shared context's start-up task when there is one, then the switch to the loading set with
    // destination id 7, completed once the registry is idle.
    static eng::Routine LeaveRoutine();

protected:
    // The current set, which must be the viewer set.
    SceneSetController& Controller() const override;

private:
    SceneSetControllerC& ViewerSet() const;
    eng::Routine SetStateRoutine();
};

}  // namespace game
