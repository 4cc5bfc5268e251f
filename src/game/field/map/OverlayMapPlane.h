#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/field/map/TwinMapPlane.h"

namespace game {

// A twin map plane with a second picture, from a sprite, laid over every part: centred in each part at a
// scale that is set at once or tweened, and offset each frame by the view position relative to the part and
// the main camera (8 pixels higher). The plane of the masked pair (MapPairTable entry 2) switches its mask
// child off and turns the shader's mask on.
class OverlayMapPlane : public TwinMapPlane {
public:
    static constexpr const char* kOverlayTexture = "OverlayTexture";
    static constexpr const char* kWidthRatio = "OverlayWidthRatio";
    static constexpr const char* kHeightRatio = "OverlayHeightRatio";
    static constexpr const char* kOffsetX = "OverlayOffsetX";
    static constexpr const char* kOffsetY = "OverlayOffsetY";
    static constexpr const char* kInverseScale = "OverlayInverseScale";
    static constexpr const char* kViewX = "OverlayViewX";
    static constexpr const char* kViewY = "OverlayViewY";
    static constexpr const char* kMaskOn = "OverlayMaskOn";
    static constexpr const char* kMaskKeyword = "OverlayMask";
    // The child the masked plane switches off.
    static constexpr const char* kMaskChildPath = "Mask";
    static constexpr float kViewYOffset = 8.0f;

    // Maps the normalised tween time (0 to 1) to a value whose x is the tween factor.
    using Easing = std::function<eng::Vector2(float)>;
    static eng::Vector2 DefaultEasing(float t) { return {t, 0.0f}; }

    // The twin set-up, then the overlay's texture, size ratios and mask on every part and the current scale.
    // Without a sprite the twin set-up still runs and then an ArgumentNullException names the plane.
    void Setup(eng::Texture2D* texture, const MapPlaneLayer& map, std::int32_t variant,
               std::int32_t layerIndex, eng::Vector2 givenSize, std::int32_t partA, std::int32_t partB,
               const eng::Material* firstSetMaterial, const eng::Material* secondSetMaterial,
               eng::Sprite* sprite);
    void LayoutParts(eng::Vector2 layoutSize) override;
    void FollowView(eng::Vector2 viewPosition) override;
    // Writes the overlay's offsets and inverse scale (0 for scale 0) on every part; NullReferenceException
    // without the sprite's texture.
    void ApplyScale(float s);
    // A tween from the current scale; a duration of 0 or an end equal to the current scale applies at once.
    void TweenScaleTo(float to, float duration, Easing easing = nullptr);
    // A tween from `from`; a duration of 0 or from equal to to applies `to` at once.
    void TweenScale(float from, float to, float duration, Easing easing = nullptr);
    void OnDestroy() override;
    std::string TypeName() const override { return "OverlayMapPlane"; }

    eng::Ref<eng::Sprite> overlaySprite;
    float scale = 1.0f;
    float scaleFrom = 1.0f;
    float scaleTo = 1.0f;
    float scaleDuration = 0.0f;
    float scaleElapsed = 0.0f;
    Easing scaleEasing;

private:
    void StartTween(float from, float to, float duration, Easing easing);
    void StopTweenAt(float to);
    eng::Vector2 OverlaySize() const;
};

}  // namespace game
