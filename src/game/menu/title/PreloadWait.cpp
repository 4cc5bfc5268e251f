/*
 * Polls the current controller once per resume and ends after a single RunPreload.
 */
#include "game/menu/title/PreloadWait.h"

#include <memory>

#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetController.h"

namespace game::title {

eng::Routine PreloadWaitRoutine() {
    for (;;) {
        // Fetched inside the loop, so no controller from an earlier frame is asked again after a
        // yield.
        const std::shared_ptr<SceneSetController> controller =
            SceneRegistry::Instance().GetCurrentController();
        if (controller == nullptr)
            co_return;
        if (controller->IsPreloading()) {
            co_yield nullptr;
            continue;
        }
        controller->RunPreload();
        co_yield nullptr;
        co_return;
    }
}

}  // namespace game::title
