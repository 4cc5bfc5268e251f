#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Shows swapSprite on its unit sprite for the window (turned round with mirrorTarget) and the sprite it
// had after it, facing as it did.
class SpriteSwapPlayer : public EffectPlayer {
public:
    explicit SpriteSwapPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    void Flip();

    eng::Ref<eng::Sprite> initial_;
};

}  // namespace game
