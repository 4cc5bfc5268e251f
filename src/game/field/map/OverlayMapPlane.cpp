/*
 * Lays a sprite's texture over the plane's parts by writing shader properties to each part's
 * material. Setup writes what depends on the texture and the mask, ApplyScale what depends on the
 * scale and the part size, and FollowView what depends on the view. The field scale holds the last
 * value applied: a new layout writes it again and TweenScaleTo starts from it. A running tween
 * advances only inside FollowView, by one frame's time per call, so it stands still while that is
 * not called.
 */
#include "game/field/map/OverlayMapPlane.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/UiExtensions.h"
#include "game/field/util/MapPairTable.h"

namespace game {

namespace {

// The overlay's texture size in pixels; zero when it is neither a picture nor a render texture.
eng::Vector2 TextureSize(const eng::Texture* texture) {
    if (const auto* t = dynamic_cast<const eng::Texture2D*>(texture))
        return {static_cast<float>(t->width()), static_cast<float>(t->height())};
    if (const auto* r = dynamic_cast<const eng::RenderTexture*>(texture))
        return {static_cast<float>(r->width()), static_cast<float>(r->height())};
    return {0.0f, 0.0f};
}

}  // namespace

eng::Vector2 OverlayMapPlane::OverlaySize() const {
    if (!overlaySprite || overlaySprite->texture() == nullptr)
        throw eng::NullReferenceException("overlay plane '" + gameObject()->name() +
                                          "' has no overlay texture");
    return TextureSize(overlaySprite->texture());
}

void OverlayMapPlane::Setup(eng::Texture2D* picture, const MapPlaneLayer& map, std::int32_t variantValue,
                            std::int32_t layer, eng::Vector2 givenSize, std::int32_t partA,
                            std::int32_t partB, const eng::Material* firstSetMaterial,
                            const eng::Material* secondSetMaterial, eng::Sprite* sprite) {
    const bool maskOn = MapPairTable::Matches(partA, partB, 2);
    // The mask child is looked up by path and may be absent; the shader mask is turned on for this
    // pair either way.
    if (maskOn) {
        if (eng::Transform* mask = transform()->Find(kMaskChildPath))
            UiExtensions::SetObjectActive(mask->gameObject(), false);
    }
    // Set before the base set-up, because that lays the parts out and so reaches the LayoutParts
    // override, which reads the sprite.
    overlaySprite = sprite;
    TwinMapPlane::Setup(picture, map, variantValue, layer, givenSize, partA, partB, firstSetMaterial,
                        secondSetMaterial);
    if (sprite == nullptr)
        throw eng::ArgumentNullException("overlay plane '" + gameObject()->name() + "' was given no sprite");
    const eng::Vector2 overlay = OverlaySize();
    // Picture size over overlay size: a picture 512 wide with an overlay 256 wide gives 2.
    const float widthRatio = static_cast<float>(picture->width()) / overlay.x;
    const float heightRatio = static_cast<float>(picture->height()) / overlay.y;
    for (const auto& part : parts) {
        if (!part)
            continue;
        eng::Material* m = part->GetMaterial();
        m->SetTexture(kOverlayTexture, sprite->texture());
        m->SetFloat(kWidthRatio, widthRatio);
        m->SetFloat(kHeightRatio, heightRatio);
        if (maskOn) {
            m->EnableKeyword(kMaskKeyword);
            m->SetFloat(kMaskOn, 1.0f);
        } else {
            // Written out as well, so a material that arrives with the mask enabled does not keep
            // it.
            m->DisableKeyword(kMaskKeyword);
            m->SetFloat(kMaskOn, 0.0f);
        }
    }
    ApplyScale(scale);
}

// The centring offsets depend on the part sizes, so they are worked out again after the base has
// laid the parts out.
void OverlayMapPlane::LayoutParts(eng::Vector2 screen) {
    TwinMapPlane::LayoutParts(screen);
    // During Setup the sprite check comes after the layout; a later layout always has the sprite.
    if (overlaySprite && overlaySprite->texture() != nullptr)
        ApplyScale(scale);
}

void OverlayMapPlane::ApplyScale(float s) {
    // Read first, so that a missing texture throws before any material or the stored scale has
    // changed.
    const eng::Vector2 overlay = OverlaySize();
    const float inv = s != 0.0f ? 1.0f / s : 0.0f;
    for (const auto& part : parts) {
        if (!part)
            continue;
        const eng::Vector2 size = part->size();
        eng::Material* m = part->GetMaterial();
        // The margin on one side, measured in scaled overlay widths. A part 480 wide with an
        // overlay 240 wide at scale 0.5 leaves (480 - 120) * 0.5 = 180 pixels; 180 / 240 * 2 = 1.5
        // widths of 120 pixels. At scale 0 the inverse is 0, so both offsets are 0 too.
        m->SetFloat(kOffsetX, (size.x - overlay.x * s) * 0.5f / overlay.x * inv);
        m->SetFloat(kOffsetY, (size.y - overlay.y * s) * 0.5f / overlay.y * inv);
        m->SetFloat(kInverseScale, inv);
    }
    scale = s;
}

// Only records the tween; the first scale is written by the next FollowView, which adds its frame
// time beforehand. An empty easing becomes the linear default, so FollowView can call it
// unchecked.
void OverlayMapPlane::StartTween(float from, float to, float duration, Easing easing) {
    scaleFrom = from;
    scaleTo = to;
    scaleDuration = duration;
    scaleElapsed = 0.0f;
    scaleEasing = easing ? std::move(easing) : Easing(&OverlayMapPlane::DefaultEasing);
}

void OverlayMapPlane::StopTweenAt(float to) {
    ApplyScale(to);
    scaleDuration = 0.0f;
    scaleElapsed = 0.0f;
}

void OverlayMapPlane::TweenScaleTo(float to, float duration, Easing easing) {
    // During a running tween the current scale is the one last written, so a new target continues
    // from there without a jump. A target equal to it ends the running tween.
    if (duration != 0.0f && to != scale)
        StartTween(scale, to, duration, std::move(easing));
    else
        StopTweenAt(to);
}

void OverlayMapPlane::TweenScale(float from, float to, float duration, Easing easing) {
    if (duration != 0.0f && from != to)
        StartTween(from, to, duration, std::move(easing));
    else
        StopTweenAt(to);
}

void OverlayMapPlane::FollowView(eng::Vector2 viewPosition) {
    TwinMapPlane::FollowView(viewPosition);
    const eng::Vector3 c = MainCameraPosition();
    for (const auto& part : parts) {
        if (!part)
            continue;
        const eng::Vector3 p = part->transform()->position();
        eng::Material* m = part->GetMaterial();
        m->SetFloat(kViewX, viewPosition.x - p.x - c.x);
        m->SetFloat(kViewY, viewPosition.y - p.y - c.y + kViewYOffset);
    }
    if (scaleDuration > 0.0f) {
        scaleElapsed += eng::Time::deltaTime();
        // The clamp is on the easing's result, not its input: with 0.52 s elapsed of 0.5 s the
        // easing receives 1.04. An easing that overshoots is cut off at either end of the scale
        // range.
        const float k = eng::Mathf::Clamp01(scaleEasing(scaleElapsed / scaleDuration).x);
        ApplyScale(eng::Mathf::Lerp(scaleFrom, scaleTo, k));
        if (scaleElapsed > scaleDuration) {
            // A duration of 0 is what marks that no tween runs.
            scaleDuration = 0.0f;
            scaleElapsed = 0.0f;
        }
    }
}

void OverlayMapPlane::OnDestroy() {
    TwinMapPlane::OnDestroy();
    overlaySprite = nullptr;
    scaleEasing = nullptr;
}

}  // namespace game
