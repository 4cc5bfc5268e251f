#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Splits its sprites' quads: the rows above splitRatio of the height shift one way and the others the
// other, by the curve's value times splitFactor; level again after the window.
class SpriteSplitPlayer : public EffectPlayer {
public:
    explicit SpriteSplitPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    void Split(float shift);
};

}  // namespace game
