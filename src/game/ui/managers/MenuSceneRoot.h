#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

// The root of a scene whose work the menu window host and the menu panel manager do. Entering the scene
// queues the root's start routine on the owner's runner (the main set's root when the set binds none). The
// start routine prepares the menu and sets the host up, unless the host is ready already. PrepareMenu loads
// the host's three resources (its window controller and its two guide panels), then refreshes every owned
// character; StartMenuRoutine starts the host's panel routine with 1 as a coroutine of the root; UpdateMenu
// runs, once a frame, the host's refresh and step, then the panel manager's two steps, in that order. Each
// state update of the main set (the states whose lists show the scene) runs UpdateMenu while the host is
// ready. Main thread only.
class MenuSceneRoot : public SceneRootBase, public MainSceneSetRoot {
public:
    // How many frames the preparation and the host's set-up may each take before the start routine gives
    // up with an error line naming the step.
    static constexpr int kStartFrameLimit = 300;

    void OnSceneEnter() override { Initialize(); }
    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int state) override;
    void OnStateExit(int /*state*/) override {}

    void Initialize();
    // PrepareMenu, then the host's set-up (without the hide button), each as a coroutine of the host and
    // bounded by kStartFrameLimit; nothing when the host is ready already. NullReferenceException without
    // the menu window host.
    eng::Routine StartRoutine();
    // NullReferenceException without the menu window host.
    eng::Routine PrepareMenu();
    void StartMenuRoutine();
    void UpdateMenu();
    bool IsStarted() const { return started_; }
    int GetMenuUpdateCount() const { return menuUpdates_; }
    std::string TypeName() const override { return "MenuSceneRoot"; }

    // The names of UpdateMenu's four steps, in order; the observer hears each one as it runs (tests).
    static const std::vector<std::string>& FrameOrder();
    static std::function<void(const std::string&)>& Observer();

private:
    bool started_ = false;
    int menuUpdates_ = 0;
};

}  // namespace game
