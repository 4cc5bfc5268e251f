#include "game/battle/effects/PopupPlayer.h"

#include "game/data/rules/ShakeController.h"

namespace game {

void PopupPlayer::OnBeginTransform(eng::Transform* /*transform*/) {
    ShakeController::Instance()->Start(settings.paramInt, settings.paramFloat);
}

void PopupPlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float time) {
    // The popup's float value is the interval Start took.
    ShakeController::Instance()->interval = time;
}

void PopupPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    ShakeController::Instance()->Stop();
}

}  // namespace game
