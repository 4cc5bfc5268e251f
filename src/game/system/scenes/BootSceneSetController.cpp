#include "game/system/scenes/BootSceneSetController.h"

#include "engine/core/Errors.h"

namespace game {

void BootSceneSetController::ChangeState(int state) {
    if (state != kUiState)
        throw eng::KeyNotFoundException("BootSceneSetController has no state " + std::to_string(state));
    entered_ = true;
}

void BootSceneSetController::Dispose() {
    SceneSetController::Dispose();
    entered_ = false;
}

}  // namespace game
