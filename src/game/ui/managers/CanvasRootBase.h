#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

class MainSceneOwner;

// Base of the UI scene roots that hand their start-up to the main scene root: on start the canvas goes to
// layer 21 with the UI camera (camera entry 2) as its world camera, and a sequential runner of one coroutine
// task, the root's start routine, is queued on the owner when the owner is the main scene root (any other
// owner: the runner is built and nothing is queued).
class CanvasRootBase : public SceneRootBase {
public:
    static constexpr int kCanvasLayer = 21;
    // The layer the canvas shows on once the scene has entered.
    static constexpr int kShownLayer = 5;
    // How many frames each wait of SceneRootEnterRoutine may take before it gives up with an error.
    static constexpr int kWaitFrameLimit = 600;

    void Start() override { StartScene(); }
    // Answers the runner it built.
    std::shared_ptr<TaskRunner> StartScene();
    // The routine the owner runs to start the scene.
    virtual eng::Routine MakeStartRoutine() = 0;
    // The main scene root as this root's owner: the bound owner itself, or the context object of the main
    // root it is bound to; null for any other owner.
    virtual MainSceneOwner* FindMainOwner() const;

    // The scene's entry: starts the wait routine on the root and waits until `waitDone` answers true (the
    // work the scene waits for before it shows, named by `waitName` in the error of a wait without end; no
    // test: no wait), asks the main scene root to open the root's own scene, waits while that root is not
    // ready, then puts the canvas on the shown layer. Without a main scene root the scene is not requested
    // and the canvas stays hidden; a wait that takes more than kWaitFrameLimit frames is one error and the
    // canvas stays hidden.
    eng::Routine SceneRootEnterRoutine(eng::Routine waitRoutine, std::function<bool()> waitDone,
                                       std::string waitName);

    eng::Ref<eng::Canvas> canvas;
};

}  // namespace game
