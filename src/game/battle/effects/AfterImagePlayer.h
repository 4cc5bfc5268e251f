#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Renderer;
class Transform;
}  // namespace eng

namespace game {

// Leaves fading copies of its target behind as it moves: a new image wherever the target has gone at least
// imageSpacing from the last one, while the track is below imageTimeLimit and fewer than imageCap images
// live; each lives imageLifetime seconds. The images are copies of a bare clone of the target (its effect
// objects taken off) under an object of their own, which goes at the end. The target shows untinted
// meanwhile.
class AfterImagePlayer : public EffectPlayer {
public:
    // One live image: its object, the fade reference, the lifetime left and its renderer.
    struct AfterImage {
        eng::Ref<eng::GameObject> avater;
        float fadeReference = 0.0f;
        float remaining = 0.0f;
        eng::Ref<eng::Renderer> renderer;
    };

    explicit AfterImagePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginMaterial(eng::Material* material) override;
    void OnEndMaterial(eng::Material* material) override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

    const std::vector<AfterImage>& GetImages() const { return images_; }
    // The live image farthest from the point (the earlier one of equals); null without images.
    const AfterImage* FindFarthest(const eng::Vector3& point) const;

private:
    void Spawn(const eng::Vector3& point);
    // The point raised by half the height of the target's battle sprite.
    eng::Vector3 Raised(eng::Transform* transform, eng::Vector3 point) const;

    eng::Vector3 previous_;
    eng::Ref<eng::GameObject> root_;
    eng::Ref<eng::GameObject> clone_;
    eng::Color keptTint_;
    std::vector<AfterImage> images_;
};

}  // namespace game
