#pragma once

#include <memory>

#include "engine/core/Coroutine.h"
#include "game/system/scenes/SceneSetHost.h"

namespace game {

class SceneSetControllerB;
class CameraCapture;

// The root of scene set B (SceneSetControllerB): it switches the cameras to the set's and brings the set up
// in its runner: state 0 (which loads the set's scenes), then, once they have loaded, registers and
// initialises them, lets the states reach their roots and, when every scene has set its ready bit, changes to
// state 1 (a scene that never marks itself ready keeps the set in state 0). It runs the set's state machine
// every frame. State 7 (or ExitToLoadingSet) leaves for the loading set with destination id 6. It holds the
// device camera capture the set's battle backdrop uses, released when the root goes. Main thread only.
class SceneSetHostB final : public SceneSetHost {
public:
    static constexpr int kLeaveState = 7;
    // The destination id the loading set reads when set B leaves to it.
    static constexpr int kLoadingDestinationId = 6;

    void Start() override;
    // The runner, then set B's state machine while it is the current set.
    void Update() override;
    // Releases the camera capture, then as every host.
    void OnDestroy() override;

    // As every host; state 7 then starts the leave.
    void ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters = nullptr) override;
    void ExitToLoadingSet();

    const std::shared_ptr<CameraCapture>& GetCameraCapture() const { return cameraCapture_; }
    void SetCameraCapture(std::shared_ptr<CameraCapture> capture) { cameraCapture_ = std::move(capture); }

protected:
    // The current set, which must be set B.
    SceneSetController& Controller() const override;

private:
    SceneSetControllerB& SetB() const;
    eng::Routine SetStateRoutine();

    std::shared_ptr<CameraCapture> cameraCapture_;
};

}  // namespace game
