/*
 * Puts the wave, split, texture and shader settings of a battle picture onto a strip mesh and its
 * material, and gives camera 5 a texture to render into. Refresh and RefreshFrom decide whether
 * the wave runs; ApplySource then sets up the strip first and the material second. Wave and shader
 * values are read afresh from a WaveParameterSource under body, so body must be set before a
 * refresh. Calls that need the strip throw when it is absent, while ApplyMaterial reports a
 * missing material as false.
 */
#include "game/battle/effects/BattleSpriteActor.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "game/battle/effects/PictureOffsetMarker.h"
#include "game/field/actors/CameraManager.h"

namespace game {

namespace {

eng::Camera& SpriteActorCamera5() {
    if (!CameraManager::HasInstance() || CameraManager::Instance()->cameras.size() <= 5 ||
        !CameraManager::Instance()->GetCamera05())
        throw eng::NullReferenceException("BattleSpriteActor: the camera manager has no camera 5");
    return *CameraManager::Instance()->GetCamera05();
}

}  // namespace

// The cast gives null both for no mesh at all and for a distortion mesh of another type, so
// callers cannot tell the two apart.
WaveStripMesh* BattleSpriteActor::GetStripMesh() {
    return dynamic_cast<WaveStripMesh*>(GetDistortionMesh());
}

WaveStripMesh& BattleSpriteActor::RequireStrip() {
    WaveStripMesh* strip = GetStripMesh();
    if (strip == nullptr)
        throw eng::NullReferenceException("BattleSpriteActor: the object '" + gameObject()->name() +
                                          "' has no wave strip");
    return *strip;
}

eng::Material* BattleSpriteActor::GetMaterial() {
    WaveStripMesh& strip = RequireStrip();
    if (!strip.meshRenderer)
        throw eng::NullReferenceException("BattleSpriteActor: the wave strip of '" + gameObject()->name() +
                                          "' has no renderer");
    return strip.meshRenderer->material();
}

void BattleSpriteActor::SetMainTexture(eng::Texture* texture) {
    GetMaterial()->SetTexture(kMainTexture, texture);
}

void BattleSpriteActor::SetupRenderTexture(bool large) {
    if (large) {
        // The large target is not the default: only its own next set-up or the actor's end frees it.
        if (largeTexture_)
            eng::Object::Destroy(largeTexture_.get());
        eng::RenderTexture* texture =
            eng::RenderTexture::Create(kLargeWidth, kLargeHeight, "BattleSpriteActor");
        texture->depthBits = 24;
        largeTexture_ = texture;
        AttachTarget(texture);
        return;
    }
    // A camera that already renders into some texture is switched to the helper's own target; only
    // a camera without a target leads to CreateTarget.
    eng::Camera& camera = SpriteActorCamera5();
    if (camera.targetTexture() == nullptr)
        CreateTarget();
    else
        camera.set_targetTexture(GetTargetTexture());
}

// Overwrites waveSource_ with a new search on each call, so a source swapped under the body is
// picked up. The result is null when none is found.
WaveParameterSource* BattleSpriteActor::FindSource() {
    if (!body)
        throw eng::NullReferenceException("BattleSpriteActor: '" + gameObject()->name() + "' has no body");
    waveSource_ = body->GetComponentInChildren<WaveParameterSource>();
    return waveSource_.get();
}

bool BattleSpriteActor::Refresh() {
    WaveParameterSource* source = FindSource();
    if (source != nullptr)
        source->RestartAnimators();
    // No source counts as the wave being off, which lays the strip flat instead of failing.
    return ApplySource(source != nullptr && source->waveEnabled);
}

bool BattleSpriteActor::RefreshFrom(eng::GameObject* source) {
    if (source == nullptr)
        throw eng::NullReferenceException("BattleSpriteActor: RefreshFrom without a source object");
    const WaveParameterSource* own = source->GetComponent<WaveParameterSource>();
    // The given object contributes only its on/off flag: the wave's numbers still come from the
    // source under the body, in ApplySource.
    return ApplySource(own != nullptr && own->waveEnabled);
}

bool BattleSpriteActor::ApplySource(bool waveOn) {
    WaveStripMesh& strip = RequireStrip();
    if (waveOn) {
        const WaveParameterSource* source = FindSource();
        if (source == nullptr)
            throw eng::NullReferenceException("BattleSpriteActor: no wave values under the body of '" +
                                              gameObject()->name() + "'");
        strip.SetWaveParameters(source->phaseStep, source->amplitudeX, source->amplitudeY, source->speed);
    } else {
        strip.ResetVertices();
    }
    strip.set_enabled(waveOn);
    // Wave and shader are switched independently, so a flat strip can still carry the shader
    // effect. A missing source is allowed here and resets the material.
    const WaveParameterSource* source = FindSource();
    if (source != nullptr && source->shaderEnabled)
        return ApplyMaterial();
    return ResetMaterial();
}

bool BattleSpriteActor::ApplyMaterial() {
    eng::Material* material = GridMaterial();
    if (material == nullptr)
        return false;
    material->EnableKeyword(kEffectKeyword);
    // FindSource throws without a body, hence the check: ApplyEffect can lead here with no refresh
    // before it, and both values then become 0.
    const WaveParameterSource* source = body ? FindSource() : nullptr;
    material->SetFloat(kPropertyA, source != nullptr ? source->shaderValueA : 0.0f);
    material->SetFloat(kPropertyB, source != nullptr ? source->shaderValueB : 0.0f);
    return true;
}

void BattleSpriteActor::FreezeAnimation() {
    if (WaveParameterSource* source = FindSource())
        source->PauseAnimators();
}

void BattleSpriteActor::SetWaveParameters(float phaseStep, float amplitudeX, float amplitudeY, float speed) {
    RequireStrip().SetWaveParameters(phaseStep, amplitudeX, amplitudeY, speed);
}

void BattleSpriteActor::ShowSplit(float shift, float splitRatio) {
    RequireStrip().ShowSplit(shift, splitRatio);
}

void BattleSpriteActor::SetPatternTexture(const eng::Texture2D* texture) {
    RequireStrip().SetPatternTexture(texture);
}

eng::GameObject* BattleSpriteActor::GetOffsetObject() {
    if (!body)
        throw eng::NullReferenceException("BattleSpriteActor: '" + gameObject()->name() + "' has no body");
    const PictureOffsetMarker* marker = body->GetComponentInChildren<PictureOffsetMarker>();
    return marker != nullptr ? marker->gameObject() : nullptr;
}

void BattleSpriteActor::SelectSprite(const eng::Component& root, int index) {
    if (SpriteEffectSet* sprites = root.GetComponentInChildren<SpriteEffectSet>())
        sprites->ShowSprite(index);
}

void BattleSpriteActor::OnDestroy() {
    if (largeTexture_)
        eng::Object::Destroy(largeTexture_.get());
    largeTexture_ = nullptr;
    RenderTextureHelper::OnDestroy();
}

}  // namespace game
