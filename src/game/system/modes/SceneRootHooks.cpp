/*
 * Forwards scene-root calls to the functions installed at that moment. A missing camera function
 * stops the caller with an exception, while a missing message-ready function is an ordinary case
 * answered with false.
 */
#include "game/system/modes/SceneRootHooks.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

eng::Camera* SceneRootHooks::Camera(std::int32_t entry) {
    const SceneRootHooks& hooks = Current();
    if (!hooks.camera)
        throw eng::NullReferenceException("No camera manager is there to give camera entry " +
                                          std::to_string(entry));
    return hooks.camera(entry);
}

bool SceneRootHooks::SetMessageReady(bool ready) {
    const SceneRootHooks& hooks = Current();
    if (!hooks.setMessageReady)
        return false;
    hooks.setMessageReady(ready);
    return true;
}

}  // namespace game
