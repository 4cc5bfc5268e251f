#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class MainSceneOwner;
class TaskRunner;

// What the two debug scene roots share: the canvas, the action button, the hint, and the owner (the main
// scene root; any other owner reads as absent). Main thread only.
class DebugSceneRootBase : public SceneRootBase {
public:
    static constexpr int kHiddenLayer = 21;
    static constexpr int kUiLayer = 5;

    // The main scene root this root is bound to, else the main scene root while it runs; null for none.
    MainSceneOwner* FindMainOwner() const;
    // Shows or hides the button, hides the hint and leaves the button one listener that does nothing; one
    // frame.
    eng::Routine ButtonStep(bool showButton);

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> hint;

protected:
    // The canvas on the UI camera; a sequential runner of the two steps, queued at the owner when there is
    // one.
    std::shared_ptr<TaskRunner> StartSteps(eng::Routine first, eng::Routine second);
};

// The first debug scene's root: its canvas starts on a hidden layer and comes to the UI layer once its
// scene is marked ready at the owner (or at once without one).
class DebugSceneRootA : public DebugSceneRootBase {
public:
    void Start() override { StartScene(); }
    // Answers the runner it built.
    std::shared_ptr<TaskRunner> StartScene();
    eng::Routine SceneStep();

    std::string TypeName() const override { return "DebugSceneRootA"; }
};

// The second debug scene's root, with the mode hooks that show or hide the debug overlay.
class DebugSceneRootB : public DebugSceneRootBase {
public:
    void Start() override { StartScene(); }
    std::shared_ptr<TaskRunner> StartScene();
    eng::Routine SceneStep();

    // Modes 3 and 13: the overlay's panel shows exactly while the overlay is enabled; 5: hidden; others:
    // nothing. Nothing without an overlay.
    void ApplyOverlayForMode(std::int32_t mode);
    // Mode 6: the panel as above, the button shown, the mode kept; any other mode hides both.
    void OnModeChanged(std::int32_t mode);

    std::string TypeName() const override { return "DebugSceneRootB"; }

    std::int32_t currentMode = 0;
};

}  // namespace game
