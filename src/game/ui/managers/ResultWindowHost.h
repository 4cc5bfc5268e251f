#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class GameObject;
}

namespace game {

// Shows the battle result window at the end of a won battle and counts the win. The window itself comes with
// the battle result screens; until then the host holds none: it shows and hides its root only, and its window
// is never done. Main thread only.
class ResultWindowHost : public MonoSingleton<ResultWindowHost> {
public:
    // Shown and hidden with the window; the window is made under it.
    eng::Ref<eng::GameObject> windowRoot;

    // Makes the window under the root (no window class yet: nothing to make).
    eng::Routine LoadWindowRoutine();
    // LoadWindowRoutine, then the action when set.
    eng::Routine LoadRoutine(std::function<void()> onLoaded);
    // Counts one more won battle and shows the root (and the window with the result).
    void Show(bool secondForm);
    // Hides the root (and closes the window).
    void Hide();
    void Advance() {}
    void Pause() {}
    bool IsWindowDone() const { return false; }

    std::string TypeName() const override { return "ResultWindowHost"; }
};

}  // namespace game
