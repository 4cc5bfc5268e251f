/*
 * Stops the shared ShakeController at track begin, whichever transform is passed.
 */
#include "game/battle/effects/PopupClosePlayer.h"

#include "game/data/rules/ShakeController.h"

namespace game {

void PopupClosePlayer::OnBeginTransform(eng::Transform* /*transform*/) {
    ShakeController::Instance()->Stop();
}

}  // namespace game
