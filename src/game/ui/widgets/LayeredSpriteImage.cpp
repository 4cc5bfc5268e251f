/*
 * Works out how sprites cut from atlases map onto one picture and writes the result to the
 * material of each image in the settings. SetSprites and SetCentredSprite are the two complete
 * paths: they settle customSize first, and SetSprites also the shared size, because SetBaseSprite
 * and SetOverlay read both to choose the picture's dimensions. The mask depends on an image's
 * position and scale as well, so it is computed again when mirroring changes the scale.
 */
#include "game/ui/widgets/LayeredSpriteImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace game {

namespace {

// A sprite's rectangle within its texture, in texture coordinates. The defaults cover the whole
// texture, which is what a sprite without coordinates gets.
struct Region {
    float minU = 0.0f, maxU = 1.0f, minV = 0.0f, maxV = 1.0f;
};

Region RegionOf(const eng::Sprite& sprite) {
    const std::vector<eng::Vector2> uv = sprite.uv();
    Region region;
    if (uv.empty())
        return region;
    // Starting from the first point matters: from the defaults 0 and 1 the minimum and maximum
    // could never narrow to a region inside the atlas.
    region.minU = region.maxU = uv[0].x;
    region.minV = region.maxV = uv[0].y;
    for (const eng::Vector2& point : uv) {
        region.minU = std::min(region.minU, point.x);
        region.maxU = std::max(region.maxU, point.x);
        region.minV = std::min(region.minV, point.y);
        region.maxV = std::max(region.maxV, point.y);
    }
    return region;
}

// A sprite without a texture of a known size is its own atlas.
eng::Vector2 TextureSize(const eng::Sprite& sprite) {
    if (const auto* plain = dynamic_cast<const eng::Texture2D*>(sprite.texture()))
        return {static_cast<float>(plain->width()), static_cast<float>(plain->height())};
    if (const auto* render = dynamic_cast<const eng::RenderTexture*>(sprite.texture()))
        return {static_cast<float>(render->width()), static_cast<float>(render->height())};
    // At least 1 on each side, because callers divide by this size.
    return {std::max(sprite.rect().width, 1.0f), std::max(sprite.rect().height, 1.0f)};
}

// Fails with the image's name when there is no material. The callers ask for it image by image, so
// images earlier in the list have already been written when it throws.
eng::Material& MaterialOf(eng::Image& graphic) {
    eng::Material* material = graphic.material();
    if (!eng::Alive(material))
        throw eng::NullReferenceException("LayeredSpriteImage: the image '" + graphic.gameObject()->name() +
                                          "' has no material");
    return *material;
}

// Writes the region in the order of the bounds array: lowest u, highest u, lowest v, highest v.
// The lift, a fraction of the texture's height, raises only the lowest v: a shift of 4 pixels in a
// texture 512 high adds 0.0078125.
void SetBounds(eng::Material& material, const LayeredSpriteImage::LayerProperties& layer,
               const Region& region, float lift) {
    material.SetFloat(layer.bounds[0], region.minU);
    material.SetFloat(layer.bounds[1], region.maxU);
    material.SetFloat(layer.bounds[2], region.minV + lift);
    material.SetFloat(layer.bounds[3], region.maxV);
}

}  // namespace

// The base layer has no switch, so its enable name is null and must not be passed to a material.
const LayeredSpriteImage::LayerProperties& LayeredSpriteImage::BaseLayer() {
    static const LayerProperties base{
        "_MainTex", nullptr, {"_MainMinU", "_MainMaxU", "_MainMinV", "_MainMaxV"}};
    return base;
}

// Accepts 0 and 1; other numbers throw before the array is indexed.
const LayeredSpriteImage::LayerProperties& LayeredSpriteImage::OverlayLayer(std::int32_t layer) {
    static const std::array<LayerProperties, 2> overlays = {
        LayerProperties{"_Overlay0Tex",
                        "_Overlay0On",
                        {"_Overlay0MinU", "_Overlay0MaxU", "_Overlay0MinV", "_Overlay0MaxV"}},
        LayerProperties{"_Overlay1Tex",
                        "_Overlay1On",
                        {"_Overlay1MinU", "_Overlay1MaxU", "_Overlay1MinV", "_Overlay1MaxV"}},
    };
    if (layer < 0 || layer > 1)
        throw eng::ArgumentOutOfRangeException("LayeredSpriteImage: no overlay layer " +
                                               std::to_string(layer));
    return overlays[static_cast<std::size_t>(layer)];
}

// Halves, rounds up and doubles: 101 gives 102, while 100 stays 100.
float LayeredSpriteImage::EvenPixels(float value) {
    return 2.0f * std::ceil(value * 0.5f);
}

// Scale is the picture's size over the texture's, and the offset centres the sprite across the
// picture. For a 100 by 60 sprite in a 120 by 80 custom picture, with a 1000 by 500 atlas and a
// region starting at (0.2, 0.4), the scale is (0.12, 0.16). The horizontal offset is -20 * 0.5 /
// 1000 + 0.2 = 0.19, and the vertical one is 0.4 + 3 / 500 = 0.406.
void LayeredSpriteImage::SetBaseSprite(const eng::Sprite* sprite, bool flip) {
    if (sprite == nullptr)
        return;
    const eng::Vector2 rectSize(sprite->rect().width, sprite->rect().height);
    const eng::Vector2 picture = customSize ? size : rectSize;
    const Region region = RegionOf(*sprite);
    const eng::Vector2 texture = TextureSize(*sprite);
    const eng::Vector2 scale(picture.x / texture.x, picture.y / texture.y);
    eng::Vector2 offset((rectSize.x - picture.x) * 0.5f / texture.x + region.minU, region.minV);
    if (customSize)
        offset.y += 3.0f / texture.y;
    LayeredSpriteSettings& s = *settings;
    if (s.rect)
        s.rect->set_anchoredPosition(compactLayout ? eng::Vector2(0.0f, 0.0f) : eng::Vector2(0.0f, kLift));
    const int textureId = eng::Shader::PropertyToID(BaseLayer().texture);
    for (const auto& graphicRef : s.graphics) {
        eng::Image& graphic = *graphicRef;
        graphic.set_sprite(const_cast<eng::Sprite*>(sprite));
        eng::Material& material = MaterialOf(graphic);
        material.SetTexture(textureId, sprite->texture());
        material.SetTextureScale(textureId, scale);
        material.SetTextureOffset(textureId, offset);
        SetBounds(material, BaseLayer(), region, 0.0f);
        // Negating x toggles the mirror, so it happens only when the wanted side differs from the
        // current one; repeating a call with the same flag leaves the image as it is.
        if (flip != flipped) {
            eng::Vector3 local = graphic.transform()->localScale();
            local.x = -local.x;
            graphic.transform()->set_localScale(local);
            // The mask offset uses the sign of the local x scale, so it is computed after the
            // mirroring.
            if (useMask)
                ApplyMask(graphic, size);
        }
        if (auto* rect = dynamic_cast<eng::RectTransform*>(graphic.transform()))
            rect->set_sizeDelta(picture);
        // The image ends up without a sprite of its own; the texture stays on the material.
        graphic.set_sprite(nullptr);
    }
    // The smaller enlargement applies only to the compact layout without a mask. ApplyMask
    // computes with kEnlargement, so a masked picture keeps that factor even when compact.
    const float enlargement = compactLayout && !useMask ? kCompactEnlargement : kEnlargement;
    if (s.rect)
        s.rect->set_localScale(eng::Vector3(enlargement, enlargement, enlargement));
    // Stored after the loop, so that all images are compared with the same old state.
    flipped = flip;
}

// Maps the mask around the enlarged picture's centre, then moves it by the image's own position.
// With a picture 100 wide and a mask 400 wide the scale is 5 * 100 / 400 = 1.25 and the centring
// offset (1 - 1.25) * 0.5 = -0.125. An image at x 8 with local scale 1 adds 5 * 8 / 400 = 0.1,
// giving -0.025; mirrored, it subtracts 0.1, giving -0.225. Without a mask sprite the material
// keeps its mask values.
void LayeredSpriteImage::ApplyMask(eng::Image& graphic, const eng::Vector2& pictureSize) const {
    const eng::Sprite* mask = settings->maskSprite.get();
    if (mask == nullptr)
        return;
    const eng::Vector2 maskSize = TextureSize(*mask);
    const eng::Vector2 scale(kEnlargement * pictureSize.x / maskSize.x,
                             kEnlargement * pictureSize.y / maskSize.y);
    const eng::Vector3 position = graphic.transform()->localPosition();
    const eng::Vector3 local = graphic.transform()->localScale();
    const eng::Vector2 offset((1.0f - scale.x) * 0.5f + kEnlargement * position.x * local.x / maskSize.x,
                              (1.0f - scale.y) * 0.5f + kEnlargement * position.y * local.y / maskSize.y);
    eng::Material& material = MaterialOf(graphic);
    const int maskId = eng::Shader::PropertyToID(kMaskTexture);
    material.SetFloat(kMaskEnable, 1.0f);
    material.SetTexture(maskId, mask->texture());
    material.SetTextureScale(maskId, scale);
    material.SetTextureOffset(maskId, offset);
}

void LayeredSpriteImage::SetSprites(const eng::Sprite* base, const eng::Sprite* overlay0,
                                    const eng::Sprite* overlay1, std::int32_t shift,
                                    std::int32_t overlayShift) {
    // These flags and the size are set before SetBaseSprite, which reads them for the picture, the
    // enlargement and the mask.
    useMask = true;
    customSize = true;
    float width = 0.0f;
    float height = 0.0f;
    // Width and height are maximised separately, so they may come from different sprites: 101 by
    // 60 with 80 by 75 gives 102 by 76. Missing sprites do not count, and with none the size is
    // zero.
    for (const eng::Sprite* sprite : {base, overlay0, overlay1}) {
        if (sprite == nullptr)
            continue;
        width = std::max(width, EvenPixels(sprite->rect().width));
        height = std::max(height, EvenPixels(sprite->rect().height));
    }
    size = eng::Vector2(width, height);
    verticalShift = shift;
    SetBaseSprite(base, false);
    // SetBaseSprite maps the mask only when the mirroring changes, so it is applied here in any
    // case, after the local scale has settled.
    for (const auto& graphic : settings->graphics)
        ApplyMask(*graphic, size);
    // The overlay shift concerns layer 0 alone; layer 1 gets no lift.
    SetOverlay(0, overlay0, overlayShift);
    SetOverlay(1, overlay1, 0);
}

void LayeredSpriteImage::SetCentredSprite(const eng::Sprite* sprite) {
    // Cleared even when there is no sprite to show. SetBaseSprite then uses the sprite's own
    // rectangle, while the mask below uses the even-sized one.
    customSize = false;
    if (sprite == nullptr)
        return;
    const eng::Vector2 picture(EvenPixels(sprite->rect().width), EvenPixels(sprite->rect().height));
    for (const auto& graphicRef : settings->graphics) {
        eng::Image& graphic = *graphicRef;
        ApplyMask(graphic, picture);
        eng::Material& material = MaterialOf(graphic);
        // ApplyMask switches the mask on whenever there is a mask sprite, so the value from
        // useMask has to be written after it.
        material.SetFloat(kMaskEnable, useMask ? 1.0f : 0.0f);
        material.SetFloat(kCentredSwitch, 1.0f);
        material.SetFloat(kLayeredSwitch, 0.0f);
        for (std::int32_t layer = 0; layer < 2; ++layer)
            material.SetTexture(OverlayLayer(layer).texture, nullptr);
    }
    SetBaseSprite(sprite, false);
}

// Uses the picture size chosen by customSize, so SetSprites calls it after computing the size. On
// layer 0, a sprite 80 wide in a picture 102 wide starts at (80 - 102) * 0.5 = -11 pixels from its
// region's left edge; layer 1 starts at the edge itself. The layer number is checked before the
// loop and throws even when there are no images.
void LayeredSpriteImage::SetOverlay(std::int32_t layer, const eng::Sprite* sprite, std::int32_t shift) {
    const LayerProperties& properties = OverlayLayer(layer);
    const int textureId = eng::Shader::PropertyToID(properties.texture);
    for (const auto& graphicRef : settings->graphics) {
        eng::Material& material = MaterialOf(*graphicRef);
        if (sprite == nullptr) {
            material.SetTexture(textureId, nullptr);
            material.SetFloat(properties.enable, 0.0f);
            continue;
        }
        const Region region = RegionOf(*sprite);
        const eng::Vector2 texture = TextureSize(*sprite);
        const eng::Vector2 rectSize(sprite->rect().width, sprite->rect().height);
        const eng::Vector2 picture = customSize ? size : rectSize;
        // Layer 0 is centred in the picture, layer 1 aligned to its left edge.
        const float across = layer == 0 ? (rectSize.x - picture.x) * 0.5f : 0.0f;
        material.SetTexture(textureId, sprite->texture());
        material.SetFloat(properties.enable, 1.0f);
        material.SetTextureScale(textureId, eng::Vector2(picture.x / texture.x, picture.y / texture.y));
        material.SetTextureOffset(textureId, eng::Vector2(across / texture.x + region.minU, region.minV));
        SetBounds(material, properties, region, static_cast<float>(shift) / texture.y);
    }
}

void LayeredSpriteImage::SetScale(const eng::Vector3& scale) {
    for (const auto& graphic : settings->graphics)
        if (graphic)
            graphic->transform()->set_localScale(scale);
}

}  // namespace game
