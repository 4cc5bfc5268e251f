/*
 * Shows a map object as a sprite and keeps its material, collider, marker and effect companion in
 * step with its record. Setup does the visual work: it assigns the sprite, cuts tall ones into
 * stacked bands, places the offset root in depth and ends with ApplyData, which handles the
 * collider, marker and trigger. Later calls fade, tint or overlay the same renderer, and those
 * that change alpha or tint repeat the change on the bands. The shared helpers at the top work on
 * a marker and owner passed in, so they need no MapObjectActor.
 */
#include "game/field/render/MapObjectActor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/render/MovingActorData.h"

namespace game {

namespace {

// Setup gives each object one of these queues. The first flag wins over the second, and plain
// objects lie between the two.
constexpr int kQueueFlagA = 2450;
constexpr int kQueueFlagB = 2455;
constexpr int kQueuePlain = 2453;

eng::Material* MaterialOf(eng::SpriteRenderer* renderer) {
    return renderer != nullptr ? renderer->material() : nullptr;
}

// The texture's size in texels: its 2-D or render texture's, the fallback for any other.
eng::Vector2 TextureSize(const eng::Texture* texture, const eng::Vector2& fallback) {
    // A null texture fails both casts and so also ends at the fallback.
    if (const auto* plain = dynamic_cast<const eng::Texture2D*>(texture))
        return {static_cast<float>(plain->width()), static_cast<float>(plain->height())};
    if (const auto* rendered = dynamic_cast<const eng::RenderTexture*>(texture))
        return {static_cast<float>(rendered->width()), static_cast<float>(rendered->height())};
    return fallback;
}

// A tiled size of the record: 0 (or the settings' no-limit default) leaves the axis as it is.
bool IsTiledValue(std::int32_t value) {
    return value != 0 && value != MapObjectDef::kNoLimit;
}

}  // namespace

std::vector<std::int32_t>& MapObjectActorShared::MarkerExcludedIds() {
    static std::vector<std::int32_t> ids;
    // The list is a function static that would otherwise keep its ids for the whole run, so a
    // reset hook empties it.
    ENG_REGISTER_STATIC_RESET([] { ids.clear(); });
    return ids;
}

bool MapObjectActorShared::IsMarkerExcluded(std::int32_t entityId) {
    const std::vector<std::int32_t>& ids = MarkerExcludedIds();
    return std::find(ids.begin(), ids.end(), entityId) != ids.end();
}

// The mask holds one bit per direction: 1 up, 2 right, 4 down, 8 left. A mask of 5 lets up and
// down through. The comparison is exact, so a diagonal or a vector that is not of unit length is
// refused, while no direction at all is accepted.
bool MapObjectActorShared::IsDirectionAllowed(std::int32_t mask, const eng::Vector2& direction) {
    if (direction == eng::Vector2(0.0f, 0.0f))
        return true;
    if (direction == eng::Vector2(0.0f, 1.0f))
        return (mask & 1) != 0;
    if (direction == eng::Vector2(1.0f, 0.0f))
        return (mask & 2) != 0;
    if (direction == eng::Vector2(0.0f, -1.0f))
        return (mask & 4) != 0;
    if (direction == eng::Vector2(-1.0f, 0.0f))
        return (mask & 8) != 0;
    return false;
}

void MapObjectActorShared::SetMarkerKind(eng::GameObject& holder, FieldActorMarker* marker,
                                         std::int32_t kind) {
    if (marker == nullptr)
        return;
    // The holder is active while the marker takes its new kind and then returns to its earlier
    // state, so a hidden object stays hidden.
    const bool wasActive = holder.activeSelf();
    holder.SetActive(true);
    marker->SetKind(kind);
    holder.SetActive(wasActive);
}

bool MapObjectActorShared::HideMarkerIf(bool countsAsShown, FieldActorMarker* marker) {
    if (!countsAsShown || marker == nullptr)
        return false;
    marker->Hide();
    return true;
}

// The answer is true for a marker that was already active too; it is false only when the marker is
// missing or does not count as shown.
bool MapObjectActorShared::ShowMarkerIf(bool countsAsShown, FieldActorMarker* marker) {
    if (!countsAsShown || marker == nullptr)
        return false;
    if (!marker->gameObject()->activeSelf())
        marker->gameObject()->SetActive(true);
    return true;
}

// Leaves the hiding of an excluded marker to the caller: the answer only says whether the record's
// name id is on the exclusion list.
bool MapObjectActorShared::ApplyMarkerAndTrigger(FieldActor& owner, IFieldObject* markerOwner,
                                                 FieldActorMarker* marker, const MovingActorData& record) {
    if (marker != nullptr) {
        marker->Setup(markerOwner, record.markerKind == 0 ? 1 : record.markerKind, record.markerOffsetX,
                      record.markerOffsetY);
        eng::Transform* markerTransform = marker->transform();
        const eng::Vector3 at = markerTransform->localPosition();
        // The owner's depth is cancelled out: an owner at z -4 gives the marker 3, so that the two
        // add up to -1 whatever the owner's depth.
        markerTransform->set_localPosition({at.x, at.y, -owner.transform()->localPosition().z - 1.0f});
    }
    // An earlier handle is detached before a new one is made, so setting the actor up again leaves
    // it with one handle at most.
    if (owner.triggerHandle != nullptr) {
        owner.triggerHandle->Detach();
        owner.triggerHandle.reset();
    }
    if (record.nameKey.has_value() && *record.nameKey == kTriggerName)
        owner.triggerHandle = std::make_shared<FieldActorHandle>(&owner);
    return IsMarkerExcluded(record.nameId);
}

float MapObjectActorShared::DepthForLevel(std::int32_t level) {
    if (level < 0)
        return 0.0f;
    // Each level lies 2 nearer than the one below, with the lowest two pushed back a little:
    // levels 0, 1, 2 and 3 give 0.25, -1.75, -4 and -6.
    float depth = -2.0f * static_cast<float>(level);
    if (level < 2)
        depth += 0.25f;
    return depth;
}

// Fetches the record in the type this class needs. A missing record fails the cast just like one
// of another type, and the caller's flag picks which exception reports it.
const MovingActorData& MapObjectActor::RequireRecord(bool castError) const {
    const FieldObjectData* record = GetEntityData().get();
    if (const auto* typed = dynamic_cast<const MovingActorData*>(record))
        return *typed;
    const std::string message = "The map object '" + gameObject()->name() + "' (" + TypeName() +
                                ") needs a MovingActorData record, not " +
                                FieldObjectData::TypeNameOf(record);
    if (castError)
        throw eng::InvalidCastException(message);
    throw eng::NullReferenceException(message);
}

// The order matters: the sprite is assigned before its drawn size is measured, the bands are cut
// before a tiled size is applied, and the root is moved before the copy reads its position.
void MapObjectActor::Setup(const MapObjectSpriteInfo& spriteInfo, bool keepWhole) {
    if (!renderer)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() + "' has no renderer");
    renderer->set_sprite(spriteInfo.sprite);
    if (effectCompanion) {
        // The setting is a member, so the address handed over stays valid after this call.
        effectSetting_.mode = spriteInfo.effectKind;
        effectSetting_.sprite = spriteInfo.effectSprite;
        SetEffect(&effectSetting_);
    }
    const eng::Vector2 size = renderer->DrawnSize();
    // The count is rounded up while the tile figure keeps its fraction: a sprite 40 high is 2.5
    // tiles and takes 3 bands.
    const auto count = static_cast<std::int32_t>(std::ceil(size.y * 0.0625f));
    const float tiles = size.y * 0.0625f;
    const MovingActorData& record = RequireRecord(false);
    eng::Material* material = renderer->material();
    if (record.byteValue) {
        renderer->gameObject()->set_layer(MapObjectActorShared::kOnTopLayer);
        material->SetFloat(MapObjectActorShared::kLayerProperty, 0.0f);
    } else {
        material->SetFloat(MapObjectActorShared::kLayerProperty, 2.0f);
    }
    material->renderQueue = record.drawFlag ? kQueueFlagA : record.isFixed ? kQueueFlagB : kQueuePlain;
    const eng::Texture* texture = spriteInfo.sprite != nullptr ? spriteInfo.sprite->texture() : nullptr;
    const eng::Vector2 texels = TextureSize(texture, {1.0f, 1.0f});
    const float w = texels.x;
    const float h = texels.y;
    // The record's slices are in texels and become fractions of the texture: 8 on a texture 32
    // wide is 0.25. The order must match kSliceProperties, and without a known texture the divisor
    // is 1.
    const float slices[8] = {static_cast<float>(record.slice5) / w, static_cast<float>(record.slice2) / h,
                             static_cast<float>(record.slice6) / w, static_cast<float>(record.slice3) / h,
                             static_cast<float>(record.slice6) / w, static_cast<float>(record.slice4) / w,
                             static_cast<float>(record.slice3) / h, static_cast<float>(record.slice1) / h};
    for (int i = 0; i < 8; ++i)
        material->SetFloat(kSliceProperties[i], slices[i]);
    if (count > 1 && !keepWhole)
        CutIntoBands(size, count, tiles);
    if (IsTiledValue(record.tiledWidth) || IsTiledValue(record.tiledHeight)) {
        // An axis without a tiled size keeps what is drawn now, so the size is read before the
        // draw mode changes.
        const eng::Vector2 current = renderer->DrawnSize();
        renderer->set_drawMode(eng::SpriteDrawMode::kTiled);
        renderer->set_size(
            {IsTiledValue(record.tiledWidth) ? static_cast<float>(record.tiledWidth) : current.x,
             IsTiledValue(record.tiledHeight) ? static_cast<float>(record.tiledHeight) : current.y});
    }
    if (!offsetRoot)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() + "' has no offset root");
    const float height = record.size.y;
    // The depth steps by 2 for every two tiles of height: 16 and 32 give 0, 48 and 64 give -2.
    // Adding zero at the end turns a negative zero into a plain one.
    const float z = -2.0f * std::floor(height * 0.0625f * 0.5f - 0.5f) + 0.0f;
    eng::Transform* root = offsetRoot->transform();
    const eng::Vector3 at = root->localPosition();
    root->set_localPosition({at.x, at.y - height * 0.5f, z});
    // Kept so that ResetRenderState can restore the depth after SetOverlayTextures has flattened
    // it to 0.
    depthOffset = z;
    if (actorCopy) {
        if (record.flagB)
            actorCopy->CopySprite(renderer.get(), root->localPosition());
        else
            actorCopy->gameObject()->SetActive(false);
    }
    ApplyData();
}

// Turns the main renderer into the lowest band, 16 high, and stacks copies above it, each showing
// the next part of the texture. For a sprite 40 high that fills its texture, tiles is 2.5 and
// count 3: the offsets are 0, 0.4 and 0.8, the scales 0.4, 0.4 and 0.2, and the top band is 8
// high.
void MapObjectActor::CutIntoBands(const eng::Vector2& size, std::int32_t count, float tiles) {
    eng::Sprite* sprite = renderer->sprite();
    const eng::Rect r = sprite != nullptr ? sprite->rect() : eng::Rect(0.0f, 0.0f, size.x, size.y);
    const float h = TextureSize(sprite != nullptr ? sprite->texture() : nullptr, {r.width, r.height}).y;
    const int mainTex = eng::Shader::PropertyToID("_MainTex");
    eng::Vector2 scale{1.0f, 1.0f / tiles};
    renderer->set_drawMode(eng::SpriteDrawMode::kSliced);
    renderer->set_size({size.x, 16.0f});
    eng::Material* windowed = renderer->material();
    windowed->SetTextureOffset(mainTex, {0.0f, r.y / h});
    windowed->SetTextureScale(mainTex, scale);
    eng::SpriteRenderer* previous = renderer.get();
    for (std::int32_t i = 1; i < count; ++i) {
        // Each copy is made from the band before it and becomes its child, so size and material
        // carry over and only the differences are set below.
        eng::GameObject* copy = eng::Instantiate(previous->gameObject(), previous->transform(), false);
        auto* band = copy->GetComponent<eng::SpriteRenderer>();
        if (band == nullptr)
            throw eng::NullReferenceException("The map object '" + gameObject()->name() +
                                              "' made a band without a renderer");
        // The top band takes what is left: 40 - 2 * 40 / 2.5 = 8 in height, and 1 - 2 / 2.5 = 0.2
        // of the texture.
        if (i == count - 1) {
            band->set_size({size.x, r.height - static_cast<float>(count - 1) * r.height / tiles});
            scale = {1.0f, 1.0f - static_cast<float>(count - 1) / tiles};
        }
        const eng::Vector3 at = band->transform()->localPosition();
        // The position is relative to the previous band, so these steps add up: the third band
        // sits 32 up and 4 back from the first.
        band->transform()->set_localPosition({at.x, 16.0f, 2.0f});
        band->material()->SetTextureScale(mainTex, scale);
        band->material()->SetTextureOffset(mainTex,
                                           {0.0f, (r.height / tiles * static_cast<float>(i) + r.y) / h});
        // The list holds the copies only; the first band is still the main renderer, so code that
        // touches all bands must handle both.
        bands.emplace_back(band);
        previous = band;
    }
}

void MapObjectActor::ApplyData() {
    const MovingActorData& record = RequireRecord(true);
    // An object without an appearance hides its companion. As Setup calls this last, it overrides
    // the mode set there from the sprite info.
    if (record.appearanceId <= 0 && effectCompanion) {
        effectSetting_.mode = SpriteSetting::kHidden;
        effectSetting_.sprite = nullptr;
        SetEffect(&effectSetting_);
    }
    ApplyCommonData(record);
}

void MapObjectActor::ApplyCommonData(const MovingActorData& record) {
    if (!collider)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() + "' has no collider");
    if (!record.isEnabled)
        collider->isTrigger = true;
    // The collider is 2 smaller than the object on each axis, so a 16 x 16 object gets 14 x 14.
    collider->size = {record.size.x - 2.0f, record.size.y - 2.0f};
    const bool excluded = MapObjectActorShared::ApplyMarkerAndTrigger(*this, this, marker.get(), record);
    directionMask = record.directionMask;
    // This comes after the marker's own setup, so that an excluded marker ends up inactive.
    if (excluded)
        SetMarkerActive(false);
}

void MapObjectActor::SetMarkerKind(std::int32_t kind) {
    MapObjectActorShared::SetMarkerKind(*gameObject(), marker.get(), kind);
}

bool MapObjectActor::HideMarkerIf() {
    return MapObjectActorShared::HideMarkerIf(IsMarkerActive(), marker.get());
}

bool MapObjectActor::ShowMarkerIf() {
    return MapObjectActorShared::ShowMarkerIf(IsMarkerActive(), marker.get());
}

// Adds the root's local offset to the world position as it stands, without applying rotation or
// scale; a missing root counts as no offset.
eng::Vector2 MapObjectActor::GetReferencePosition() const {
    const eng::Vector3 own = transform()->position();
    const eng::Vector3 offset = offsetRoot ? offsetRoot->transform()->localPosition() : eng::Vector3{};
    return {own.x + offset.x, own.y + offset.y};
}

eng::Vector2 MapObjectActor::GetObjectSize() const {
    // The record's size wins over the base class's, which serves only while there is no record.
    const std::shared_ptr<FieldObjectData>& record = GetEntityData();
    return record ? record->size : FieldActor::GetObjectSize();
}

void MapObjectActor::FadeOut(float duration) {
    // The completion action is stored before the base class starts the fade; a duration of 0 or
    // less sets none.
    if (duration > 0.0f)
        fadeOutAction_ = [this] { OnFadeOutCompleted(); };
    FieldActor::FadeOut(duration);
}

void MapObjectActor::FadeIn(float duration) {
    if (duration > 0.0f)
        fadeInAction_ = [this] { OnFadeInCompleted(); };
    FieldActor::FadeIn(duration);
}

void MapObjectActor::StartColorEffect(bool turnOn, float duration) {
    // A change without duration is applied to the renderer at once, since there are no steps in
    // between for UpdateColorEffect to draw.
    if (duration == 0.0f)
        ApplyColorEffect(renderer.get(), turnOn);
    FieldActor::StartColorEffect(turnOn, duration);
}

void MapObjectActor::UpdateColorEffect() {
    // The base class advances the effect first, so the renderer is given this frame's state; the
    // empty option passes no on or off choice.
    FieldActor::UpdateColorEffect();
    ApplyColorEffect(renderer.get(), std::nullopt);
}

void MapObjectActor::ApplyAlpha(float alpha) {
    SetRendererAlpha(renderer.get(), alpha);
    // The bands have renderers of their own, so without this loop only the lowest part of a tall
    // object would fade.
    for (const eng::Ref<eng::SpriteRenderer>& band : bands)
        SetRendererAlpha(band.get(), alpha);
    FieldActor::ApplyAlpha(alpha);
}

void MapObjectActor::Update() {
    // A running colour effect takes precedence: the fade is neither advanced nor applied in this
    // branch until the effect ends.
    if (effectActive_) {
        UpdateColorEffect();
    } else if (fadeState_ != 0) {
        UpdateFade();
        ApplyAlpha(fadeValue_);
    }
    FieldActor::Update();
}

void MapObjectActor::Release() {
    marker = nullptr;
    if (actorCopy) {
        actorCopy->Clear();
        actorCopy = nullptr;
    }
    // This drops the references only; the band objects hang below the main renderer's object.
    bands.clear();
    FieldActor::Release();
}

void MapObjectActor::ForEachMaterial(const MaterialAction& action) {
    // The base class's materials come first, then the main renderer's, reported with the layer of
    // this actor's object.
    FieldActor::ForEachMaterial(action);
    if (renderer)
        action(renderer->material(), gameObject()->layer());
}

void MapObjectActor::SetMaterialFloat(const std::string& property, float value) {
    SetMaterialFloat(eng::Shader::PropertyToID(property), value);
}

void MapObjectActor::SetMaterialFloat(int property, float value) {
    if (!renderer)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() + "' has no renderer");
    renderer->material()->SetFloat(property, value);
}

void MapObjectActor::SetShaderParams(float a, float b, float c, float d) {
    SetMaterialFloat("_ParamA", a);
    SetMaterialFloat("_ParamB", b);
    SetMaterialFloat("_ParamC", c);
    SetMaterialFloat("_ParamD", d);
}

void MapObjectActor::SetColorAndStrength(const eng::Color& colour, float value) {
    // The shared material serves as the test for whether there is one at all; the renderer's own
    // is fetched only after that.
    eng::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (material == nullptr)
        return;
    material = MaterialOf(renderer.get());
    material->SetColor("_TintColor", colour);
    material->SetFloat("_TintStrength", value);
    for (const eng::Ref<eng::SpriteRenderer>& band : bands) {
        eng::Material* own = band ? band->sharedMaterial() : nullptr;
        if (own == nullptr)
            return;
        own = band->material();
        own->SetColor("_TintColor", colour);
        own->SetFloat("_TintStrength", value);
    }
}

// Switches the overlay on with the blend at 0 and moves the renderer to an overlay layer at depth
// 0. Without a moving actor record only the material changes. ResetRenderState is the counterpart.
void MapObjectActor::SetOverlayTextures(eng::Texture* first, eng::Texture* second) {
    if (!renderer)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() + "' has no renderer");
    eng::Material* material = renderer->material();
    material->SetTexture("_OverlayTexA", first);
    material->SetTexture("_OverlayTexB", second);
    material->SetFloat("_OverlayBlend", 0.0f);
    material->SetFloat("_OverlayOn", 1.0f);
    const auto* record = dynamic_cast<const MovingActorData*>(GetEntityData().get());
    if (record == nullptr)
        return;
    renderer->gameObject()->set_layer(record->byteValue ? MapObjectActorShared::kOverlayOnTopLayer
                                                        : MapObjectActorShared::kOverlayLayer);
    if (offsetRoot) {
        const eng::Vector3 at = offsetRoot->transform()->localPosition();
        offsetRoot->transform()->set_localPosition({at.x, at.y, 0.0f});
    }
}

void MapObjectActor::ResetRenderState() {
    if (!renderer)
        return;
    eng::Material* material = renderer->material();
    material->SetTexture("_OverlayTexA", nullptr);
    material->SetFloat("_OverlayOn", 0.0f);
    // Rotation, scale and companion offset are reset before the record is looked at, so they go
    // back to neutral even for an actor without one.
    SetLocalRotation(eng::Quaternion::identity());
    SetLocalScale(eng::Vector3{1.0f, 1.0f, 1.0f});
    SetCompanionLocalPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
    const auto* record = dynamic_cast<const MovingActorData*>(GetEntityData().get());
    if (record == nullptr)
        return;
    renderer->gameObject()->set_layer(record->byteValue ? MapObjectActorShared::kOnTopLayer : 0);
    if (offsetRoot) {
        const eng::Vector3 at = offsetRoot->transform()->localPosition();
        // Puts back the depth that Setup worked out from the object's height.
        offsetRoot->transform()->set_localPosition({at.x, at.y, depthOffset});
    }
}

void MapObjectActor::SetLocalRotation(const eng::Quaternion& rotation) {
    if (renderer)
        if (eng::Transform* parent = renderer->transform()->parent())
            parent->set_localRotation(rotation);
}

void MapObjectActor::SetLocalScale(const eng::Vector3& scale) {
    if (renderer)
        if (eng::Transform* parent = renderer->transform()->parent())
            parent->set_localScale(scale);
    // The companion's parent gets the same scale, so that the effect keeps fitting the sprite.
    if (effectCompanion && effectCompanion->renderer)
        if (eng::Transform* parent = effectCompanion->renderer->transform()->parent())
            parent->set_localScale(scale);
}

eng::Vector3 MapObjectActor::GetCompanionLocalPosition() const {
    return effectCompanion ? effectCompanion->transform()->localPosition() : eng::Vector3{};
}

void MapObjectActor::SetCompanionLocalPosition(const eng::Vector3& position) {
    if (effectCompanion)
        effectCompanion->transform()->set_localPosition(position);
}

}  // namespace game
