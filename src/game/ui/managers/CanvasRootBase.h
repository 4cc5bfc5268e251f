#pragma once

#include <memory>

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

    void Start() override { StartScene(); }
    // Answers the runner it built.
    std::shared_ptr<TaskRunner> StartScene();
    // The routine the owner runs to start the scene.
    virtual eng::Routine MakeStartRoutine() = 0;
    // The main scene root as this root's owner: the bound owner itself, or the context object of the main
    // root it is bound to; null for any other owner.
    virtual MainSceneOwner* FindMainOwner() const;

    eng::Ref<eng::Canvas> canvas;
};

}  // namespace game
