/*
 * Builds a map object's sprite from its record and keeps it in step with its motion. Setup runs
 * the base set-up, stacks copies of the body renderer for tall sprites, then places the object and
 * hands marker, trigger and copy to shared helpers. After that the motion player's callback calls
 * UpdateBands, which pushes the body's sprite, flip, colour and position to the bands and the
 * actor copy. SetOverlayTextures and ResetRenderState switch layer and depth to and fro, using the
 * depth that Setup stored. Release drops the marker, the copy and the bands.
 */
#include "game/field/render/AnimatedMapObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/NpcData.h"

namespace game {

namespace {

constexpr int kAnimatedQueueA = 2450;
constexpr int kAnimatedQueueB = 2460;
constexpr int kAnimatedQueuePlain = 2453;
constexpr int kAnimatedQueueOnTop = 2458;

// The height in texels of the sprite's texture; 0 when it has no 2-D texture.
float TextureHeightOf(const eng::Sprite* sprite) {
    const auto* texture =
        sprite != nullptr ? dynamic_cast<const eng::Texture2D*>(sprite->texture()) : nullptr;
    return texture != nullptr ? static_cast<float>(texture->height()) : 0.0f;
}

}  // namespace

const NpcData& AnimatedMapObject::RequireRecord() const {
    const FieldObjectData* record = GetEntityData().get();
    // dynamic_cast gives null for a null pointer too, so a missing record ends in the exception
    // just like one of another class.
    if (const auto* typed = dynamic_cast<const NpcData*>(record))
        return *typed;
    throw eng::InvalidCastException("The map object '" + gameObject()->name() + "' (" + TypeName() +
                                    ") needs an NpcData record, not " + FieldObjectData::TypeNameOf(record));
}

void AnimatedMapObject::Setup(std::shared_ptr<FieldCharacterObject> newAppearance) {
    const NpcData& record = RequireRecord();
    FieldActorVisual::Setup(std::move(newAppearance));
    if (!renderer)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() + "' has no renderer");
    if (!collider || !offsetRoot)
        throw eng::NullReferenceException("The map object '" + gameObject()->name() +
                                          "' has no collider or offset root");
    std::int32_t count = 1;
    // 0.0625 is 1 / 16, so a sprite 48 high gives 3 bands and one 40 high gives 2. The height is
    // read before the fixed motion can change the sprite.
    if (record.canTurn && renderer->sprite() != nullptr)
        count = static_cast<std::int32_t>(std::trunc(renderer->sprite()->rect().height * 0.0625f));
    if (record.talkFlag)
        PlayFixedMotion();
    if (!record.isEnabled)
        collider->isTrigger = true;
    eng::Material* material = renderer->material();
    // drawFlag wins over isActive, so a record with both gets 2450.
    material->renderQueue = record.drawFlag   ? kAnimatedQueueA
                            : record.isActive ? kAnimatedQueueB
                                              : kAnimatedQueuePlain;
    bands.clear();
    bands.emplace_back(renderer.get());
    for (std::int32_t i = 1; i < count; ++i) {
        eng::SpriteRenderer* previous = bands.back().get();
        // Each copy is parented to the band before it, so the local z of 2 adds up: the third band
        // lies 4 units from the body. The newest band has no band child yet, so cloning it brings
        // no other bands along.
        eng::GameObject* copy = eng::Instantiate(previous->gameObject(), previous->transform(), false);
        auto* band = copy->GetComponent<eng::SpriteRenderer>();
        if (band == nullptr)
            throw eng::NullReferenceException("The map object '" + gameObject()->name() +
                                              "' made a band without a renderer");
        const eng::Vector3 at = band->transform()->localPosition();
        band->transform()->set_localPosition({at.x, at.y, 2.0f});
        bands.emplace_back(band);
    }
    const float depth = MapObjectActorShared::DepthForLevel(record.mode);
    float layerValue = 2.0f;
    if (record.byteValue) {
        // 2458 replaces only 2460; a record with drawFlag keeps 2450 and a plain one 2453.
        if (!record.drawFlag && record.isActive)
            material->renderQueue = kAnimatedQueueOnTop;
        renderer->gameObject()->set_layer(MapObjectActorShared::kOnTopLayer);
        layerValue = 0.0f;
    }
    material->SetFloat(MapObjectActorShared::kLayerProperty, layerValue);
    eng::Transform* root = offsetRoot->transform();
    const eng::Vector3 at = root->localPosition();
    root->set_localPosition({at.x, at.y - record.size.y * 0.5f, depth});
    depthOffset = depth;
    collider->size = {record.size.x - 2.0f, record.size.y - 2.0f};
    const bool excluded = MapObjectActorShared::ApplyMarkerAndTrigger(*this, this, marker.get(), record);
    directionMask = record.directionMask;
    if (excluded)
        SetMarkerActive(false);
    if (actorCopy) {
        if (record.flagB) {
            std::vector<eng::SpriteRenderer*> shown;
            for (const eng::Ref<eng::SpriteRenderer>& band : bands)
                shown.push_back(band.get());
            actorCopy->CopyBands(shown, root->localPosition());
        } else {
            actorCopy->gameObject()->SetActive(false);
        }
    }
    // The first sprite was set before the callback below exists, so its windows are filled by this
    // direct call.
    UpdateBands(true);
    if (motionPlayer != nullptr)
        motionPlayer->spriteChanged = [this](bool changed) { UpdateBands(changed); };
}

void AnimatedMapObject::UpdateBands(bool spriteChanged) {
    if (!renderer)
        return;
    const std::size_t n = bands.size();
    eng::Sprite* sprite = renderer->sprite();
    if (spriteChanged) {
        // The limits start inverted so that the first uv replaces both; -max() is used because
        // min() for a float is the smallest positive value, not the lowest. Without a sprite they
        // stay inverted, with the bottom above the top.
        float vmin = std::numeric_limits<float>::max();
        float vmax = -std::numeric_limits<float>::max();
        if (sprite != nullptr)
            for (const eng::Vector2& uv : sprite->uv()) {
                vmin = std::min(vmin, uv.y);
                vmax = std::max(vmax, uv.y);
            }
        if (n > 1) {
            const float textureHeight = TextureHeightOf(sprite);
            // One 16-texel row as a share of the texture: 16 / 128 = 0.125. With a lowest v of
            // 0.25, bands 0, 1 and 2 show 0.25 to 0.375, 0.375 to 0.5 and 0.5 to 0.625. Without a
            // known height f is 0 and each window shrinks to nothing at vmin.
            const float f = textureHeight > 0.0f ? 16.0f / textureHeight : 0.0f;
            for (std::size_t k = 0; k < n; ++k) {
                eng::SpriteRenderer* band = bands[k].get();
                if (band == nullptr)
                    continue;
                band->set_sprite(sprite);
                eng::Material* material = band->material();
                material->SetFloat(kWindowBottomProperty, static_cast<float>(k) * f + vmin);
                // The top is capped at the frame's own upper edge, so a band's window does not
                // reach into texels above the frame in a shared texture.
                material->SetFloat(kWindowTopProperty, std::min(vmax, static_cast<float>(k + 1) * f + vmin));
            }
        } else {
            eng::Material* material = renderer->material();
            material->SetFloat(kWindowBottomProperty, vmin);
            material->SetFloat(kWindowTopProperty, vmax);
        }
    }
    const eng::Vector3 basePosition = renderer->transform()->localPosition();
    // Entry 0 is the body itself, so copying starts at 1. This part runs for an unchanged sprite
    // too, since flip and colour can change without a new frame.
    for (std::size_t k = 1; k < n; ++k) {
        eng::SpriteRenderer* band = bands[k].get();
        if (band == nullptr)
            continue;
        // The band's own z is kept, or it would lose the 2 units that set it apart from the band
        // before.
        const float ownZ = band->transform()->localPosition().z;
        band->transform()->set_localPosition({basePosition.x, basePosition.y, ownZ});
        band->flipX = renderer->flipX;
        band->set_color(renderer->color());
    }
    if (actorCopy)
        actorCopy->Sync(spriteChanged, renderer.get());
}

void AnimatedMapObject::SetMarkerKind(std::int32_t kind) {
    MapObjectActorShared::SetMarkerKind(*gameObject(), marker.get(), kind);
}

bool AnimatedMapObject::HideMarkerIf() {
    return MapObjectActorShared::HideMarkerIf(IsMarkerActive(), marker.get());
}

bool AnimatedMapObject::ShowMarkerIf() {
    return MapObjectActorShared::ShowMarkerIf(IsMarkerActive(), marker.get());
}

bool AnimatedMapObject::IsDirectionAllowed(const eng::Vector2& direction) const {
    return MapObjectActorShared::IsDirectionAllowed(directionMask, direction);
}

void AnimatedMapObject::PlayFixedMotion() {
    if (motionPlayer != nullptr && motionPlayer->HasClip(kFixedMotion))
        motionPlayer->Play(kFixedMotion, 1.0f);
}

eng::Vector2 AnimatedMapObject::GetReferencePosition() const {
    const eng::Vector3 own = transform()->position();
    const eng::Vector3 offset = offsetRoot ? offsetRoot->transform()->localPosition() : eng::Vector3{};
    return {own.x + offset.x, own.y + offset.y};
}

eng::Vector2 AnimatedMapObject::GetObjectSize() const {
    const std::shared_ptr<FieldObjectData>& record = GetEntityData();
    return record ? record->size : FieldActorVisual::GetObjectSize();
}

void AnimatedMapObject::ResetRenderState() {
    FieldActorVisual::ResetRenderState();
    // Unlike in Setup, a record of another class is passed over here rather than answered with an
    // exception.
    const auto* record = dynamic_cast<const NpcData*>(GetEntityData().get());
    if (record == nullptr || !renderer)
        return;
    renderer->gameObject()->set_layer(record->byteValue ? MapObjectActorShared::kOnTopLayer : 0);
    if (offsetRoot) {
        const eng::Vector3 at = offsetRoot->transform()->localPosition();
        offsetRoot->transform()->set_localPosition({at.x, at.y, depthOffset});
    }
}

void AnimatedMapObject::SetOverlayTextures(eng::Texture* first, eng::Texture* second) {
    FieldActorVisual::SetOverlayTextures(first, second);
    const auto* record = dynamic_cast<const NpcData*>(GetEntityData().get());
    if (record == nullptr || !renderer)
        return;
    renderer->gameObject()->set_layer(record->byteValue ? MapObjectActorShared::kOverlayOnTopLayer
                                                        : MapObjectActorShared::kOverlayLayer);
    if (offsetRoot) {
        const eng::Vector3 at = offsetRoot->transform()->localPosition();
        offsetRoot->transform()->set_localPosition({at.x, at.y, 0.0f});
    }
}

void AnimatedMapObject::Release() {
    marker = nullptr;
    if (actorCopy) {
        // Cleared before the reference goes, as this object has no other way to reach the copy
        // afterwards.
        actorCopy->Clear();
        actorCopy = nullptr;
    }
    bands.clear();
    FieldActorVisual::Release();
}

}  // namespace game
