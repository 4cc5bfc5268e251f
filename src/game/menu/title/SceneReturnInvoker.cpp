#include "game/menu/title/SceneReturnInvoker.h"

#include <functional>

#include "game/ui/managers/UiSceneRoot.h"

namespace game::title {

void SceneReturnInvoker::operator()() const {
    // Copied first: the callback may install another in its place.
    const std::function<void()> callback = UiSceneRoot::ReturnCallback();
    if (callback)
        callback();
}

}  // namespace game::title
