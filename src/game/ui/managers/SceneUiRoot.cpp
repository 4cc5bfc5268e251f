/*
 * Looks the main scene root up anew on each request instead of keeping a pointer to it.
 */
#include "game/ui/managers/SceneUiRoot.h"

#include "game/system/scenes/MainSceneOwner.h"

namespace game {

MainSceneOwner* SceneUiRoot::FindMainOwner() const {
    return MainSceneOwner::Current();
}

void SceneUiRoot::RequestNextScene() {
    if (MainSceneOwner* owner = FindMainOwner())
        owner->RequestScene(nextScene);
}

}  // namespace game
