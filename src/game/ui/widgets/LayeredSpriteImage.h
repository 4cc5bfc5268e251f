#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

// What a layered sprite image drives, set up in the scene: the rect transform enlarged around the picture,
// the images that draw it through their materials, and the mask sprite.
class LayeredSpriteSettings : public eng::MonoBehaviour {
public:
    eng::Ref<eng::RectTransform> rect;
    std::vector<eng::Ref<eng::Image>> graphics;
    eng::Ref<eng::Sprite> maskSprite;

    std::string TypeName() const override { return "LayeredSpriteSettings"; }
};

// Draws a base sprite and up to two overlay sprites cut from atlases through one shader, enlarged five times:
// each sprite's texture, its scale and offset in the picture and the bounds of its atlas region go to the
// images' materials, a mask texture may be mapped over the picture, and the picture may be mirrored.
//
// Shader properties: the base `_MainTex` with its bounds `_MainMinU`, `_MainMaxU`, `_MainMinV`, `_MainMaxV`;
// per overlay layer n (0, 1) `_Overlay<n>Tex`, `_Overlay<n>On` and the four bounds `_Overlay<n>MinU` ..
// `_Overlay<n>MaxV`; the mask `_MaskTex` and `_MaskOn`; and `_CentredOn`, `_LayeredOn` (a centred single
// sprite or the layered picture).
class LayeredSpriteImage : public eng::MonoBehaviour {
public:
    static constexpr float kEnlargement = 5.0f;
    static constexpr float kCompactEnlargement = 4.0f;
    static constexpr float kLift = 17.0f;

    struct LayerProperties {
        const char* texture;
        const char* enable;
        std::array<const char*, 4> bounds;  // lowest u, highest u, lowest v, highest v
    };
    static const LayerProperties& BaseLayer();
    static const LayerProperties& OverlayLayer(std::int32_t layer);
    static constexpr const char* kMaskTexture = "_MaskTex";
    static constexpr const char* kMaskEnable = "_MaskOn";
    static constexpr const char* kCentredSwitch = "_CentredOn";
    static constexpr const char* kLayeredSwitch = "_LayeredOn";

    // Nothing without a sprite. NullReferenceException for an image without a material.
    void SetBaseSprite(const eng::Sprite* sprite, bool flip);
    // The picture sized to the largest of the sprites (each side raised to an even number of pixels), the
    // mask mapped over it, then both overlays.
    void SetSprites(const eng::Sprite* base, const eng::Sprite* overlay0, const eng::Sprite* overlay1,
                    std::int32_t shift, std::int32_t overlayShift);
    void SetCentredSprite(const eng::Sprite* sprite);
    // Without a sprite the layer is switched off.
    void SetOverlay(std::int32_t layer, const eng::Sprite* sprite, std::int32_t shift);
    void SetScale(const eng::Vector3& scale);
    void ResetSize() { size = eng::Vector2(0.0f, 0.0f); }

    // The number of pixels raised to the next even one.
    static float EvenPixels(float value);

    eng::Ref<LayeredSpriteSettings> settings;
    bool flipped = false;
    bool useMask = false;
    bool customSize = false;
    bool compactLayout = false;
    eng::Vector2 size{0.0f, 0.0f};
    std::int32_t verticalShift = 0;

    std::string TypeName() const override { return "LayeredSpriteImage"; }

private:
    void ApplyMask(eng::Image& graphic, const eng::Vector2& pictureSize) const;
};

}  // namespace game
