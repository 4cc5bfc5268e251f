#pragma once

#include <functional>

namespace game {

// Where the start-up stands for the title screens: whether the loading set is up (it is the current scene
// set, its loading sequence has run and the title scene told it the title is up), and the action that
// continues the title sequence, which the sequence's owner installs. Main thread only.
class StartupState {
public:
    StartupState() = delete;

    static bool IsReady();
    // The installed action; one that does nothing while none is installed.
    static std::function<void()> ContinueAction();
    static void SetContinueAction(std::function<void()> action);
};

}  // namespace game
