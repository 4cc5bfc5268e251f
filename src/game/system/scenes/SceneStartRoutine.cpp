/*
 * Opens one scene set from nothing in a fixed order: texts and fonts, then the target prefab, then
 * the set itself. Each stage must end before the next begins, and a failure in the prefab or set
 * stage logs one error and ends the routine, so CompleteLoad is reached only when all went well.
 */
#include "game/system/scenes/SceneStartRoutine.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/SceneRegistry.h"

namespace game {

// The target is taken by value, so the coroutine keeps its own copy across the yields and the
// caller's may go.
eng::Routine SceneStartRoutine::Run(SceneStartTarget target) {
    MessageTable::Instance()->Reset();
    co_yield FontManager::Instance()->LoadRoutine(false);
    co_yield MessageTable::Instance()->LoadRoutine();
    if (!AssetLoader::Instance()->TryLoadByName<eng::GameObject>(target.group, target.name, false)) {
        eng::Debug::LogError(fmt::format("Scene start: the registry names no {}/{}; the scene does not start",
                                         target.group, target.name));
        co_return;
    }
    // The load is tested before the limit: after 600 yields frames is 600, and a prefab that
    // arrived during the last wait still passes.
    for (int frames = 0; !AssetLoader::Instance()->IsLoadedByName(target.group, target.name); ++frames) {
        if (frames >= kWaitFrameLimit) {
            eng::Debug::LogError(fmt::format("Scene start: {}/{} did not load in {} frames", target.group,
                                             target.name, kWaitFrameLimit));
            co_return;
        }
        co_yield nullptr;
    }
    SceneRegistry& registry = SceneRegistry::Instance();
    // The set is made only once the prefab is in; an empty factory and one that returns null end
    // alike.
    std::shared_ptr<SceneSetController> sceneSet = target.makeSceneSet ? target.makeSceneSet() : nullptr;
    if (sceneSet == nullptr) {
        eng::Debug::LogError(
            fmt::format("Scene start: no scene set to open after {}/{}", target.group, target.name));
        co_return;
    }
    registry.LoadController(std::move(sceneSet), nullptr);
    // The count starts again at 0, so the set gets its own 600 frames, whatever the prefab used.
    for (int frames = 0; !registry.IsIdle(); ++frames) {
        if (frames >= kWaitFrameLimit) {
            eng::Debug::LogError(
                fmt::format("Scene start: the scene set opened after {}/{} did not load in {} "
                            "frames",
                            target.group, target.name, kWaitFrameLimit));
            co_return;
        }
        co_yield nullptr;
    }
    registry.CompleteLoad();
}

}  // namespace game
