#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class GalleryModeScreen;
class ModeController;
class SceneSetHostA;

// What the gallery's two mode controllers share: making their screen from the gallery cache's prefab,
// waiting for the prefabs, and the fade to black before the set's state changes. Main thread only.
class GalleryModeSupport {
public:
    GalleryModeSupport() = delete;

    // The screen of the cache's prefab made under the parent (not yet initialised); null, with an error
    // naming the prefab, when the prefab is not loaded or carries no gallery screen.
    static GalleryModeScreen* MakeScreen(const char* prefabName, eng::Transform* parent);
    // Waits until the screen prefabs have loaded, or one of them cannot (named by one error).
    static eng::Routine WaitForScreenPrefabs();
    // The fade to black, then the owner's change to the state (no parameters); nothing once the
    // controller or the owner has gone.
    static eng::Routine FadeOutToState(eng::Ref<ModeController> controller, SceneSetHostA* owner, int state,
                                       float seconds);
};

}  // namespace game
