#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}

namespace game {

// Drives the battle popup (the popup controller singleton, ShakeController) over the track: as the track
// begins it opens the popup with pattern paramInt and interval paramFloat, every frame the popup's interval
// is the track's normalised time, and at the end it closes it (once per target transform; target kind 2 has
// no end hooks, so its popup stays open). Without a popup controller the begin is the singleton's
// NullReferenceException; a pattern outside 0 to 5 is the controller's IndexOutOfRangeException (effect
// files refuse one).
class PopupPlayer : public EffectPlayer {
public:
    explicit PopupPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;
};

}  // namespace game
