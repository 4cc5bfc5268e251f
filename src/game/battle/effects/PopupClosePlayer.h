#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}

namespace game {

// Closes the battle popup (the popup controller singleton, ShakeController) as the track begins, once per
// target transform. Without a popup controller the begin is the singleton's NullReferenceException.
class PopupClosePlayer : public EffectPlayer {
public:
    explicit PopupClosePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
};

}  // namespace game
