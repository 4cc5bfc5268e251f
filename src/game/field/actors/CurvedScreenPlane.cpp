/*
 * Lays one texture over a chain of nested mesh bands. Build sets the plane's size and material
 * first, because the recursive BuildBand reads both while it appends to the lists of meshes,
 * filters and renderers. Later calls either write to the material, which the bands share, or
 * refill the existing meshes through RefillBands. Release empties the lists, after which material
 * writes and refills have nothing to act on.
 */
#include "game/field/actors/CurvedScreenPlane.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/ScreenManager.h"

namespace game {

namespace {

// A null pointer fails both casts and so gives 0, as does any other kind of texture.
float WidthOf(const eng::Texture* texture) {
    if (const auto* render = dynamic_cast<const eng::RenderTexture*>(texture))
        return static_cast<float>(render->width());
    if (const auto* plain = dynamic_cast<const eng::Texture2D*>(texture))
        return static_cast<float>(plain->width());
    return 0.0f;
}

float HeightOf(const eng::Texture* texture) {
    if (const auto* render = dynamic_cast<const eng::RenderTexture*>(texture))
        return static_cast<float>(render->height());
    if (const auto* plain = dynamic_cast<const eng::Texture2D*>(texture))
        return static_cast<float>(plain->height());
    return 0.0f;
}

eng::Vector2 LayerSize() {
    return ScreenManager::Instance().GetLayerSize(CurvedScreenPlane::kSourceLayer);
}

}  // namespace

const std::array<eng::Rect, CurvedScreenPlane::kBandCount>& CurvedScreenPlane::Bands() {
    // Each y is the sum of the heights before it, so the rectangles meet without gap or overlap.
    // All values are exact binary fractions, so no rounding opens a seam.
    static const std::array<eng::Rect, kBandCount> bands = {
        eng::Rect(0.0f, 0.0f, 1.0f, 0.5f),           eng::Rect(0.0f, 0.5f, 1.0f, 0.125f),
        eng::Rect(0.0f, 0.625f, 1.0f, 0.125f),       eng::Rect(0.0f, 0.75f, 1.0f, 0.0625f),
        eng::Rect(0.0f, 0.8125f, 1.0f, 0.0625f),     eng::Rect(0.0f, 0.875f, 1.0f, 0.03125f),
        eng::Rect(0.0f, 0.90625f, 1.0f, 0.03125f),   eng::Rect(0.0f, 0.9375f, 1.0f, 0.015625f),
        eng::Rect(0.0f, 0.953125f, 1.0f, 0.015625f), eng::Rect(0.0f, 0.96875f, 1.0f, 0.015625f),
        eng::Rect(0.0f, 0.984375f, 1.0f, 0.015625f),
    };
    return bands;
}

void CurvedScreenPlane::Build() {
    const eng::Vector2 size = LayerSize();
    planeDepth = 2.0f * std::trunc(size.y);
    planeWidth = 2.0f * std::trunc(size.x);
    if (material)
        eng::Object::Destroy(material.get());
    material = templateMaterial ? eng::Material::CreateCopy(*templateMaterial) : eng::Material::Create("");
    sourceTexture = ScreenManager::Instance().GetLayerTexture(kSourceLayer);
    material->SetTexture(kMainTexture, sourceTexture.get());
    material->SetTexture(kOverlayTexture, nullptr);
    material->SetTexture(kSecondTexture, nullptr);
    material->SetFloat(kOverlayBlend, 0.0f);
    material->SetFloat(kFade, 0.0f);
    material->renderQueue = kRenderQueue;
    // Starting half the depth before the origin centres the flat chain: with a depth of 480, band
    // 0 runs from -240 to 0.
    BuildBand(0, transform(), -static_cast<float>(static_cast<std::int32_t>(planeDepth) / 2));
}

void CurvedScreenPlane::BuildBand(std::int32_t index, eng::Transform* parent, float depthOffset) {
    if (index >= kBandCount)
        return;
    const eng::Rect& band = Bands()[static_cast<std::size_t>(index)];
    eng::Mesh* mesh = eng::Mesh::Create(kBandName);
    FillBand(*mesh, band, uvScale, uvScale);
    meshes.emplace_back(mesh);

    eng::GameObject* object = eng::GameObject::Create(kBandName);
    object->transform()->SetParent(parent, false);
    object->set_layer(kBandObjectLayer);
    const eng::Vector3 position = object->transform()->localPosition();
    object->transform()->set_localPosition(eng::Vector3(position.x, position.y, depthOffset));

    auto* filter = object->AddComponent<eng::MeshFilter>();
    filter->set_sharedMesh(mesh);
    filters.emplace_back(filter);
    auto* renderer = object->AddComponent<eng::MeshRenderer>();
    renderer->set_sharedMaterial(material.get());
    renderers.emplace_back(renderer);

    // The offset is local to the parent band: with a depth of 480, band 1 sits 240 beyond band 0's
    // origin and band 2 a further 60 beyond band 1's.
    BuildBand(index + 1, object->transform(), band.height * planeDepth);
}

void CurvedScreenPlane::FillBand(eng::Mesh& mesh, const eng::Rect& band, float horizontalScale,
                                 float verticalScale) const {
    const float w = planeWidth;
    const float d = planeDepth;
    const float left = (band.x - 0.5f) * w;
    const float right = (band.x + band.width - 0.5f) * w;
    mesh.set_vertices({eng::Vector3(left, 0.0f, band.height * d), eng::Vector3(right, 0.0f, band.height * d),
                       eng::Vector3(left, 0.0f, 0.0f), eng::Vector3(right, 0.0f, 0.0f)});
    // Scaling is about the middle of the texture: with both scales at 0.5 the plane shows 0.25 to
    // 0.75 of it each way, and band 0 takes v from 0.25 to 0.5.
    const float u = (1.0f - horizontalScale) * 0.5f + horizontalScale * band.x;
    const float v = (1.0f - verticalScale) * 0.5f + verticalScale * band.y;
    const float du = horizontalScale * band.width;
    const float dv = verticalScale * band.height;
    mesh.set_uv(
        {eng::Vector2(u, v + dv), eng::Vector2(u + du, v + dv), eng::Vector2(u, v), eng::Vector2(u + du, v)});
    // Far left, far right, near left, near right: both triangles wind towards a camera looking down.
    mesh.set_triangles({0, 1, 2, 2, 1, 3});
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

void CurvedScreenPlane::RefillBands(float verticalScale, bool clearFirst) {
    const auto& bands = Bands();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (!meshes[i])
            continue;
        if (clearFirst)
            meshes[i]->Clear();
        // A second Build leaves more meshes than bands; the remainder starts the table again, so
        // mesh 11 takes band 0.
        FillBand(*meshes[i], bands[i % bands.size()], uvScale, verticalScale);
    }
}

void CurvedScreenPlane::Reshape(float widthFactor, float tilt) {
    const eng::Vector2 size = LayerSize();
    planeDepth = 2.0f * std::trunc(size.y);
    planeWidth = 2.0f * std::trunc(size.x * widthFactor);
    SetOverlayScroll(tilt);
    // Comes last, since FillBand reads the new sizes. With uvScale 1 and a factor of 2 the
    // vertical scale is 0.5, so the picture is stretched twofold both ways and keeps its
    // proportions.
    RefillBands(uvScale / widthFactor, false);
}

void CurvedScreenPlane::SetSource(eng::Texture* texture, float scale) {
    sourceTexture = texture;
    if (material)
        material->SetTexture(kMainTexture, texture);
    // A layer 240 high, a scale of 1 and a texture 480 high give 0.5, so the middle half of the
    // texture fills the depth. The texture needs a height above 0.
    uvScale = LayerSize().y * scale / HeightOf(texture);
    RefillBands(uvScale, true);
}

// Changes only the picture: unlike SetSource, it leaves uvScale and the meshes' texture
// coordinates as they were.
void CurvedScreenPlane::AttachLayerTexture() {
    sourceTexture = ScreenManager::Instance().GetLayerTexture(kSourceLayer);
    if (material)
        material->SetTexture(kMainTexture, sourceTexture.get());
}

void CurvedScreenPlane::SetBend(float degrees) {
    // Starts at 1 to leave the first band flat. The rotations add up along the chain, so 2 degrees
    // tilts band 1 by 2 and band 10 by 20.
    for (std::size_t i = 1; i < renderers.size(); ++i)
        if (renderers[i])
            renderers[i]->transform()->set_localRotation(eng::Quaternion::Euler(degrees, 0.0f, 0.0f));
}

float CurvedScreenPlane::OverlayOffset(float t) const {
    const float textureHeight = TextureHeight();
    // Half the share of the texture that exceeds the layer: 480 against 240 gives 0.25, so t = 1
    // returns 0.25 and t = 0 returns 0.39. The test avoids dividing by the height 0 of a missing
    // texture.
    const float lift = textureHeight > 0.0f ? (textureHeight - LayerSize().y) * 0.5f / textureHeight : 0.0f;
    return lift + (1.0f - t) * 0.14f;
}

void CurvedScreenPlane::SetOverlayScroll(float t) {
    if (material)
        material->SetTextureOffset(eng::Shader::PropertyToID(kOverlayTexture),
                                   eng::Vector2(0.0f, OverlayOffset(t)));
}

void CurvedScreenPlane::SetBlend(float value) {
    if (material)
        material->SetFloat(kBlend, value);
}

void CurvedScreenPlane::SetFloat(int propertyId, float value) {
    if (material)
        material->SetFloat(propertyId, value);
}

void CurvedScreenPlane::SetOverlayTexture(const eng::Sprite* sprite, const std::string& suffix) {
    if (material)
        material->SetTexture(std::string(kOverlayTexture) + suffix,
                             sprite != nullptr ? sprite->texture() : nullptr);
}

// Without a material the action still runs and receives null, so it must check.
void CurvedScreenPlane::WithMaterial(const std::function<void(eng::Material*)>& action) {
    if (action)
        action(material.get());
}

float CurvedScreenPlane::TextureWidth() const {
    return WidthOf(sourceTexture.get());
}

float CurvedScreenPlane::TextureHeight() const {
    return HeightOf(sourceTexture.get());
}

void CurvedScreenPlane::Release() {
    // The renderers let go of the material before it is destroyed, as the filters do of the
    // meshes, so none is left pointing at a destroyed object.
    for (auto& renderer : renderers) {
        if (!renderer)
            continue;
        if (eng::Material* shared = renderer->sharedMaterial()) {
            shared->SetTexture(kMainTexture, nullptr);
            shared->set_shader("");
        }
        renderer->set_sharedMaterial(nullptr);
    }
    renderers.clear();
    if (material)
        eng::Object::Destroy(material.get());
    material = nullptr;
    for (auto& filter : filters)
        if (filter)
            filter->set_sharedMesh(nullptr);
    filters.clear();
    for (auto& mesh : meshes)
        if (mesh)
            eng::Object::Destroy(mesh.get());
    meshes.clear();
    // Only the reference is dropped; the texture was not created here and is not destroyed.
    sourceTexture = nullptr;
}

}  // namespace game
