/*
 * Marks the scene ready under its own name on an owning SceneSetHostB.
 */
#include "game/system/scenes/ReadyOnlyModeController.h"

#include "game/system/scenes/SceneSetHostB.h"

namespace game {

void ReadyOnlyModeController::Initialize() {
    if (auto* owner = GetOwnerAs<SceneSetHostB>())
        owner->MarkSceneReady(GetSceneName());
}

}  // namespace game
