/*
 * Builds a textured mesh from a material's picture, cut into horizontal bands at stepped depths,
 * and then drives its fades, colour effects and shader values. Setup has to come first, with
 * renderer, filter and collider already assigned; BuildMesh reads the record and writes into both
 * the material and the mesh. The later methods reach that material through the renderer's shared
 * material. Release destroys mesh and material and drops the renderer, after which most setters do
 * nothing.
 */
#include "game/field/render/FieldBandMeshActor.h"

#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/RenderTextureUtil.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/render/BandMeshData.h"

namespace game {

namespace {

// BuildMesh chooses among these queues: 2453 without queueFlag, 2460 with queueFlag alone, and
// 2458 with both queueFlag and byteValue.
constexpr int kBandQueuePlain = 2453;
constexpr int kBandQueueFlagged = 2460;
constexpr int kBandQueueOnTop = 2458;
constexpr std::int32_t kBandOnTopLayer = 17;

// The picture's size in texels; false when the material shows no 2-D or render texture.
bool PictureSize(const eng::Texture* texture, float& width, float& height) {
    // A null texture fails both casts and so also ends in false, with width and height left
    // untouched.
    if (const auto* rendered = dynamic_cast<const eng::RenderTexture*>(texture)) {
        width = static_cast<float>(rendered->width());
        height = static_cast<float>(rendered->height());
        return true;
    }
    if (const auto* plain = dynamic_cast<const eng::Texture2D*>(texture)) {
        width = static_cast<float>(plain->width());
        height = static_cast<float>(plain->height());
        return true;
    }
    return false;
}

}  // namespace

std::string FieldBandMeshActor::Named() const {
    return "The band mesh '" + gameObject()->name() + "'";
}

// The mesh is built before the owner is stored, so if BuildMesh throws, the new owner is neither
// kept nor notified. The material passes into this actor's care: BuildMesh changes it and Release
// destroys it, so it should not be shared with other users.
void FieldBandMeshActor::Setup(IFieldMeshOwner* newOwner, eng::Material* material) {
    BuildMesh(material);
    owner = newOwner;
    if (owner != nullptr)
        owner->OnMeshReady();
    const auto* record = dynamic_cast<const BandMeshData*>(GetEntityData().get());
    if (record != nullptr && record->shownAtStart)
        FadeIn(0.0f);
    else
        FadeOut(0.0f);
}

void FieldBandMeshActor::BuildMesh(eng::Material* material) {
    const auto* r = dynamic_cast<const BandMeshData*>(GetEntityData().get());
    if (r == nullptr)
        throw eng::NullReferenceException(Named() + " needs a BandMeshData record, not " +
                                          FieldObjectData::TypeNameOf(GetEntityData().get()));
    if (material == nullptr)
        throw eng::NullReferenceException(Named() + " was given no material");
    if (!meshRenderer || !meshFilter || !boxCollider)
        throw eng::NullReferenceException(Named() + " has no renderer, filter or collider");
    eng::Texture* texture = material->GetTexture("_MainTex");
    float w = 0.0f;
    float h = 0.0f;
    if (!PictureSize(texture, w, h))
        throw eng::NullReferenceException(Named() + " has no picture in its material");
    // A render texture is emptied and both colours start fully transparent, so no earlier content
    // shows before the picture is drawn and faded in.
    if (auto* rendered = dynamic_cast<eng::RenderTexture*>(texture))
        RenderTextureUtil::Clear(rendered);
    material->SetColor("_Color", eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
    material->SetColor(kSecondColorProperty, eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Halved as an integer to keep the left edge on a whole unit: a width of 33 gives -16, and the
    // right edge is then at 17.
    const float left = static_cast<float>(-(static_cast<std::int32_t>(w) / 2));
    auto rows = static_cast<std::int32_t>(std::ceil(h * 0.0625f));
    const float top = h * 0.5f;

    boxCollider->set_enabled(r->isEnabled);
    boxCollider->size = {r->size.x - 2.0f, r->size.y - 2.0f};
    material->renderQueue = r->queueFlag ? kBandQueueFlagged : kBandQueuePlain;
    // An odd count leaves one middle band with equally many on each side. A height of 64 gives 4
    // rows, raised to 5.
    if (rows % 2 == 0)
        rows += 1;
    const std::int32_t k = r->depthIndex;
    // Depth falls by 2 for each index from 2 upwards, so 2 gives -4. Below that there are special
    // values: 1 gives -1.75, 0 gives 0.25, and a negative index gives 0.
    float base = -2.0f * static_cast<float>(k);
    if (k < 2)
        base = k < 0 ? 0.0f : base + 0.25f;
    if (r->byteValue) {
        // Overrides the queue chosen above, so it has to come after that assignment. Without
        // queueFlag the plain queue stays.
        if (r->queueFlag)
            material->renderQueue = kBandQueueOnTop;
        meshRenderer->gameObject()->set_layer(kBandOnTopLayer);
        material->SetFloat(kLayerProperty, 0.0f);
    } else {
        material->SetFloat(kLayerProperty, 2.0f);
    }
    // The index comes from record data, so it is checked before the table is read; the negative
    // test comes first because the cast would turn -1 into a huge number.
    if (r->shaderIndex < 0 || static_cast<std::size_t>(r->shaderIndex) >= kShaderPairs.size())
        throw eng::IndexOutOfRangeException(Named() + " names shader pair " + std::to_string(r->shaderIndex) +
                                            " of " + std::to_string(kShaderPairs.size()));
    const auto& [p, q] = kShaderPairs[static_cast<std::size_t>(r->shaderIndex)];
    // Index 2, for example, sets the tones to 3 and 2.
    material->SetFloat(kToneAProperty, r->shaderIndex != 0 ? static_cast<float>(p) : 1.0f);
    material->SetFloat(kToneBProperty, static_cast<float>(q));
    material->SetFloat(kShaderValueProperty, static_cast<float>(r->shaderValue));

    const std::int32_t m = static_cast<std::int32_t>(r->pixelOffset) % 16;
    // Lower edge of the first band when there is no offset. Five rows give 24, so the following
    // cuts fall at 8, -8 and -24, and the middle band is centred on the origin.
    const std::int32_t n = rows * 8 - 16;
    // Uses the row count as it stands here, before the split choice below changes it. A zero or
    // negative offset leaves the base depth as it is.
    const float depth0 = m <= 0 ? base : base - static_cast<float>(((n + m) / 16) * 2);
    float bottom = 0.0f;
    if (r->splitRows) {
        if (m > 0)
            rows += 1;
        bottom = static_cast<float>(m <= 0 ? n : (n + m) % 16);
    } else {
        // Without splitting, a single band reaches from the top to the bottom of the picture, and
        // its depth is depth0 itself.
        bottom = static_cast<float>(static_cast<std::int32_t>(h) / -2);
        rows = 1;
    }
    std::vector<eng::Vector3> corners;
    std::vector<eng::Vector2> coordinates;
    std::vector<std::int32_t> triangles;
    float filled = 0.0f;
    const float lowest = -h * 0.5f;
    for (std::int32_t i = 0; i < rows; ++i) {
        // Bands step by 2 around the middle one, which keeps depth0. With five rows the offsets
        // from top to bottom are +4, +2, 0, -2 and -4; flatDepth puts them all at depth0.
        const float depth =
            r->flatDepth
                ? depth0
                : depth0 - 2.0f * (static_cast<float>(i) - std::floor(static_cast<float>(rows) * 0.5f));
        const auto c = static_cast<std::int32_t>(corners.size());
        const float upper = top - filled;
        // Bands share no vertices, because neighbours meet at the same height but at different
        // depths. The corners are added upper left, upper right, lower left, lower right, the
        // order the triangle indices count on.
        for (const float y : {upper, bottom})
            for (const float x : {left, left + w}) {
                corners.emplace_back(x, y, depth);
                // The v coordinate runs from 1 at the top edge to 0 at half the height below the
                // centre, so the bands together show the picture unbroken.
                coordinates.emplace_back(x == left ? 0.0f : 1.0f, 1.0f - (top - y) / h);
            }
        triangles.insert(triangles.end(), {c, c + 1, c + 2, c + 2, c + 1, c + 3});
        // The running total makes the next band's upper edge equal to this one's lower edge, so no
        // gap appears.
        filled += upper - bottom;
        bottom -= 16.0f;
        // Stops the last band at the picture's edge. At height 64 the cut after -24 would be -40
        // and becomes -32, so the outer bands are 8 high and the three between them 16.
        if (bottom < lowest)
            bottom = static_cast<float>(-(static_cast<std::int32_t>(h) / 2));
    }
    eng::Mesh* built = eng::Mesh::Create(gameObject()->name() + "Bands");
    built->set_vertices(std::move(corners));
    built->set_uv(std::move(coordinates));
    built->set_triangles(std::move(triangles));
    built->RecalculateNormals();
    built->RecalculateBounds();
    meshRenderer->set_sharedMaterial(material);
    meshFilter->set_sharedMesh(built);
    mesh = built;
    // Comes after the renderer and filter have received the material and mesh, since the copy is
    // made from those two components.
    if (actorCopy) {
        if (r->flagB)
            actorCopy->CopyMesh(meshRenderer.get(), meshFilter.get());
        else
            actorCopy->gameObject()->SetActive(false);
    }
}

// The renderer and filter references are dropped here, so they must be assigned again before
// another Setup, which otherwise throws. The owner is told once the visuals are gone but before
// the base class releases its part; its pointer is kept.
void FieldBandMeshActor::Release() {
    if (mesh) {
        mesh->Clear();
        eng::Object::Destroy(mesh.get());
        mesh = nullptr;
    }
    if (meshFilter) {
        if (eng::Mesh* shown = meshFilter->sharedMesh())
            eng::Object::Destroy(shown);
        meshFilter->set_sharedMesh(nullptr);
    }
    if (meshRenderer) {
        if (eng::Material* material = meshRenderer->sharedMaterial())
            eng::Object::Destroy(material);
        meshRenderer->set_sharedMaterial(nullptr);
    }
    meshRenderer = nullptr;
    meshFilter = nullptr;
    if (actorCopy) {
        actorCopy->Clear();
        actorCopy = nullptr;
    }
    if (owner != nullptr)
        owner->OnMeshReleased();
    FieldActor::Release();
}

void FieldBandMeshActor::Update() {
    // A colour effect takes precedence: while it is active, the fade neither advances nor writes
    // its alpha, and it continues afterwards from where it stood.
    if (effectActive_) {
        UpdateColorEffect();
    } else if (fadeState_ != 0) {
        UpdateFade();
        ApplyAlpha(fadeValue_);
    }
    FieldActor::Update();
}

void FieldBandMeshActor::ApplyAlpha(float alpha) {
    SetRendererAlpha(meshRenderer.get(), alpha);
    FieldActor::ApplyAlpha(alpha);
}

// The base class's update runs first, and the renderer is then brought up to date without a forced
// on or off state.
void FieldBandMeshActor::UpdateColorEffect() {
    FieldActor::UpdateColorEffect();
    ApplyColorEffect(meshRenderer.get(), std::nullopt);
}

void FieldBandMeshActor::StartColorEffect(bool turnOn, float duration) {
    // A zero-length effect is put on the renderer at once with its final state given explicitly,
    // without waiting for an Update.
    if (duration == 0.0f)
        ApplyColorEffect(meshRenderer.get(), turnOn);
    FieldActor::StartColorEffect(turnOn, duration);
}

void FieldBandMeshActor::FadeIn(float duration) {
    // A timed fade replaces any stored action with one that does nothing; an immediate fade, as
    // used by Setup, leaves the stored action alone.
    if (duration > 0.0f)
        fadeInAction_ = [] {};
    FieldActor::FadeIn(duration);
}

void FieldBandMeshActor::FadeOut(float duration) {
    if (duration > 0.0f)
        fadeOutAction_ = [] {};
    FieldActor::FadeOut(duration);
}

void FieldBandMeshActor::SetOverlayTextures(eng::Texture* first, eng::Texture* second) {
    if (!meshRenderer || meshRenderer->sharedMaterial() == nullptr)
        return;
    eng::Material* material = meshRenderer->sharedMaterial();
    material->SetTexture("_OverlayTexA", first);
    material->SetTexture("_OverlayTexB", second);
    material->SetFloat("_OverlayOn", 1.0f);
    const FieldObjectData* record = GetEntityData().get();
    // Moves the object to a layer for the overlay, 19 for byteValue records and 15 for others;
    // ResetRenderState moves it back to 17 or 0.
    meshRenderer->gameObject()->set_layer(record != nullptr && record->byteValue ? 19 : 15);
}

// Also undoes any rotation and scale set through the two setters below. The overlay is switched
// off only if a material is present, while layer and transform are restored whenever there is a
// renderer.
void FieldBandMeshActor::ResetRenderState() {
    if (!meshRenderer)
        return;
    if (eng::Material* material = meshRenderer->sharedMaterial()) {
        material->SetTexture("_OverlayTexA", nullptr);
        material->SetFloat("_OverlayOn", 0.0f);
    }
    const FieldObjectData* record = GetEntityData().get();
    meshRenderer->gameObject()->set_layer(record != nullptr && record->byteValue ? kBandOnTopLayer : 0);
    SetLocalRotation(eng::Quaternion::identity());
    SetLocalScale(eng::Vector3{1.0f, 1.0f, 1.0f});
}

void FieldBandMeshActor::SetLocalRotation(const eng::Quaternion& rotation) {
    if (meshRenderer)
        meshRenderer->transform()->set_localRotation(rotation);
}

void FieldBandMeshActor::SetLocalScale(const eng::Vector3& scale) {
    if (meshRenderer)
        meshRenderer->transform()->set_localScale(scale);
}

// Without a material the first call throws, so no parameter is written.
void FieldBandMeshActor::SetShaderParams(float a, float b, float c, float d) {
    SetMaterialFloat("_ParamA", a);
    SetMaterialFloat("_ParamB", b);
    SetMaterialFloat("_ParamC", c);
    SetMaterialFloat("_ParamD", d);
}

// Unlike the overlay and transform setters, a missing renderer or material is an error here, so
// callers must not use it before Setup or after Release.
void FieldBandMeshActor::SetMaterialFloat(const std::string& property, float value) {
    if (!meshRenderer || meshRenderer->sharedMaterial() == nullptr)
        throw eng::NullReferenceException(Named() + " has no material");
    meshRenderer->sharedMaterial()->SetFloat(property, value);
}

void FieldBandMeshActor::ForEachMaterial(const MaterialAction& action) {
    FieldActor::ForEachMaterial(action);
    // The action is called even without a renderer or material and then receives null, so it has
    // to accept that.
    action(meshRenderer ? meshRenderer->sharedMaterial() : nullptr, 0);
}

void FieldBandMeshActor::SetOwnerValue(std::int32_t value) {
    if (owner != nullptr)
        owner->SetValue(value);
}

void FieldBandMeshActor::SetOwnerFlag(std::optional<bool> flag) {
    // An empty flag is sent as 0, so the owner cannot tell it from a present false.
    SetOwnerValue(flag.has_value() && *flag ? 1 : 0);
}

}  // namespace game
