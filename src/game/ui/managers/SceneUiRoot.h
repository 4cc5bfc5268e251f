#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "game/ui/managers/CanvasRootBase.h"

namespace game {

// The root of a UI scene that can ask for the next one: its owner is the running main scene root
// (MainSceneOwner::Current), which runs its start-up (CanvasRootBase) and opens `nextScene` on request.
// Without a main scene root both do nothing.
class SceneUiRoot : public CanvasRootBase {
public:
    void OnSceneReady() { StartScene(); }
    void RequestNextScene();
    MainSceneOwner* FindMainOwner() const override;
    eng::Routine MakeStartRoutine() override { return StartRoutine(); }

    std::string nextScene;

    std::string TypeName() const override { return "SceneUiRoot"; }

private:
    eng::Routine StartRoutine() { co_return; }
};

}  // namespace game
