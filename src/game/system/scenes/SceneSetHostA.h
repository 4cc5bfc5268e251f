#pragma once

#include <memory>

#include "engine/core/Coroutine.h"
#include "game/system/scenes/SceneSetHost.h"

namespace game {

class SceneSetControllerA;

// The root of the gallery set (SceneSetControllerA): the cameras of the sets with a stage of their own, the
// gallery cache's loading, and the bring-up in its runner: state 0 (which loads the set's scenes), then,
// once they have loaded, registers and initialises them and, once every scene has set its ready bit, changes
// to state 1 (the grid). State 3 leaves the set for the loading set with destination id 8, every time it is
// asked for. A scene that cannot load ends the bring-up with an error naming it. Going releases what the
// gallery cache loaded. Main thread only.
class SceneSetHostA final : public SceneSetHost {
public:
    static constexpr int kLeaveState = 3;
    static constexpr int kLoadingDestinationId = 8;

    void Start() override;
    // The runner, then the gallery set's state machine while it is the current set.
    void Update() override;
    void OnDestroy() override;

    // As every host (InvalidCastException when the current set is not the gallery set); state 3 then starts
    // the leave.
    void ChangeSetState(int state, std::shared_ptr<ParameterSet> parameters = nullptr) override;
    // The leave: fade to opaque black over 0.5 s, the common interface loads, the shared context's start-up
    // task when there is one, the switch to the loading set with destination id 8.
    void StartLeave();

protected:
    SceneSetController& Controller() const override;

private:
    SceneSetControllerA& Gallery() const;
    eng::Routine SetStateRoutine();
};

}  // namespace game
