#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

// The root of a scene whose work the menu window host and the menu panel manager do. Entering the scene
// queues the root's start routine on the owner's runner. PrepareMenu loads the host's three resources (its
// window controller and its two guide panels), then refreshes every owned character; StartMenuRoutine starts
// the host's panel routine with 1 as a coroutine of the root; UpdateMenu runs, once a frame, the host's
// refresh and step, then the panel manager's two steps, in that order. Main thread only.
class MenuSceneRoot : public SceneRootBase, public MainSceneSetRoot {
public:
    void OnSceneEnter() override { Initialize(); }
    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}

    void Initialize();
    // Ends at once: the menu scenes' own start comes with them.
    eng::Routine StartRoutine();
    // NullReferenceException without the menu window host.
    eng::Routine PrepareMenu();
    void StartMenuRoutine();
    void UpdateMenu();
    bool IsStarted() const { return started_; }
    std::string TypeName() const override { return "MenuSceneRoot"; }

    // The names of UpdateMenu's four steps, in order; the observer hears each one as it runs (tests).
    static const std::vector<std::string>& FrameOrder();
    static std::function<void(const std::string&)>& Observer();

private:
    bool started_ = false;
};

}  // namespace game
