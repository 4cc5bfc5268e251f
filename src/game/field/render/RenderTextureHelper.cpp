/*
 * Renders a camera into an off-screen texture and shows it on a distortion grid. Initialize builds
 * the grid, then CreateTarget makes the texture and AttachTarget joins it to the camera and the
 * grid's material. ApplyEffect and ResetMaterial switch the shader keyword and its two values on
 * that material, while Show, Hide and Animate drive the grid. OnDestroy destroys the texture.
 */
#include "game/field/render/RenderTextureHelper.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/field/actors/CameraManager.h"

namespace game {

RenderEffectSettings* RenderTextureHelper::GetSettings() {
    // Looked up afresh at each call, so a changed source takes effect at once; no source gives
    // null.
    settings_ = settingsSource ? settingsSource->GetComponent<RenderEffectSettings>() : nullptr;
    return settings_.get();
}

DistortionGrid* RenderTextureHelper::GetDistortionMesh() {
    // Kept once found; a failed lookup is tried again at the next call.
    if (!distortionMesh_)
        distortionMesh_ = gameObject()->GetComponent<DistortionGrid>();
    return distortionMesh_.get();
}

void RenderTextureHelper::Initialize() {
    DistortionGrid* grid = GetDistortionMesh();
    if (grid == nullptr)
        throw eng::InvalidOperationException("RenderTextureHelper: the object '" + gameObject()->name() +
                                             "' has no distortion grid");
    grid->Build();
    CreateTarget();
}

bool RenderTextureHelper::Animate() {
    DistortionGrid* grid = GetDistortionMesh();
    return grid != nullptr && grid->Animate();
}

void RenderTextureHelper::Show() {
    if (DistortionGrid* grid = GetDistortionMesh())
        grid->set_enabled(true);
}

void RenderTextureHelper::Hide() {
    if (DistortionGrid* grid = GetDistortionMesh()) {
        grid->Reset();
        grid->set_enabled(false);
    }
}

eng::Material* RenderTextureHelper::GridMaterial() {
    DistortionGrid* grid = GetDistortionMesh();
    // The shared material is tested first, so a renderer without one is never asked for its own
    // copy.
    if (grid == nullptr || !grid->meshRenderer || grid->meshRenderer->sharedMaterial() == nullptr)
        return nullptr;
    // The renderer's own copy: the effect switches this view only, never a material its prefab shares.
    return grid->meshRenderer->material();
}

void RenderTextureHelper::ApplyEffect() {
    eng::Material* material = GridMaterial();
    if (material == nullptr)
        return;
    material->EnableKeyword(kEffectKeyword);
    const RenderEffectSettings* a = GetSettings();
    // Without settings both values are 0, though the keyword stays on.
    material->SetFloat(kPropertyA, a != nullptr ? a->paramA : 0.0f);
    const RenderEffectSettings* b = GetSettings();
    material->SetFloat(kPropertyB, b != nullptr ? b->paramB : 0.0f);
}

bool RenderTextureHelper::ResetMaterial() {
    eng::Material* material = GridMaterial();
    if (material == nullptr)
        return false;
    material->DisableKeyword(kEffectKeyword);
    material->SetFloat(kPropertyA, 0.0f);
    material->SetFloat(kPropertyB, 0.0f);
    return true;
}

void RenderTextureHelper::CreateTarget() {
    // A repeated call replaces the texture, so the earlier one is destroyed first.
    if (targetTexture_)
        eng::Object::Destroy(targetTexture_.get());
    eng::RenderTexture* texture =
        eng::RenderTexture::Create(kTargetWidth, kTargetHeight, "RenderTextureHelper");
    texture->depthBits = 16;
    texture->graphicsFormat = eng::RenderTexture::kDefaultFormat;
    texture->filterMode = eng::FilterMode::Point;
    // Stored before attaching: if AttachTarget throws, OnDestroy can still find the texture and
    // destroy it.
    targetTexture_ = texture;
    AttachTarget(texture);
}

void RenderTextureHelper::AttachTarget(eng::RenderTexture* texture) {
    const CameraManager* cameras = CameraManager::HasInstance() ? CameraManager::Instance().get() : nullptr;
    // Camera 5 is asked for only when the list holds at least six entries; with five the result is
    // null and the call throws.
    eng::Camera* camera =
        cameras != nullptr && cameras->cameras.size() > 5 ? cameras->GetCamera05().get() : nullptr;
    if (camera == nullptr)
        throw eng::InvalidOperationException(
            "RenderTextureHelper: the camera manager has no camera 5 to render");
    camera->set_targetTexture(texture);
    DistortionGrid* grid = GetDistortionMesh();
    // A missing grid, renderer or material is passed over quietly, unlike a missing camera.
    if (grid != nullptr && grid->meshRenderer)
        if (eng::Material* material = grid->meshRenderer->material())
            material->SetTexture(kMainTexture, camera->targetTexture());
}

eng::Renderer* RenderTextureHelper::GetRenderer() {
    DistortionGrid* grid = GetDistortionMesh();
    return grid != nullptr && grid->meshRenderer ? grid->meshRenderer.get() : nullptr;
}

std::optional<eng::Bounds> RenderTextureHelper::GetRendererBounds() {
    if (GetRenderer() == nullptr)
        return std::nullopt;
    // A renderer was found through the grid, so the grid is not null here.
    return GetDistortionMesh()->bounds;
}

void RenderTextureHelper::SetMaterial(eng::Material* material) {
    if (eng::Renderer* renderer = GetRenderer())
        renderer->set_sharedMaterial(material);
}

void RenderTextureHelper::OnDestroy() {
    if (targetTexture_)
        eng::Object::Destroy(targetTexture_.get());
    targetTexture_ = nullptr;
}

}  // namespace game
