/*
 * Holds the run-time state of one picture layer and pushes it into the materials of its renderers.
 * Set-up binds materials and textures first; after that the fade, scroll and property calls write
 * through the same material list, so they reach nothing while the layer has no renderers. Fades
 * and scrolling advance only in the per-frame update, which uses the state the other calls leave
 * behind.
 */
#include "game/field/render/MapObjectLayerView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/field/actors/FieldActor.h"

namespace game {

std::vector<eng::Material*> MapObjectLayerView::GetMaterials() const {
    // Skipped renderers leave no gap, so an index here can differ from the index in renderers.
    std::vector<eng::Material*> materials;
    for (const eng::Ref<eng::Renderer>& renderer : renderers)
        if (renderer)
            materials.push_back(renderer->material());
    return materials;
}

void MapObjectLayerView::ApplySetup(Setup setup) {
    setup_ = std::move(setup);
    kind = setup_.kind;
    viewSize_ = setup_.size;
    // The shorter list ends the loop: with two renderers and one material, the second renderer is
    // left untouched.
    for (std::size_t i = 0; i < renderers.size() && i < setup_.materials.size(); ++i) {
        eng::Renderer* renderer = renderers[i].get();
        if (renderer == nullptr || !setup_.materials[i])
            continue;
        // Each renderer draws a copy, so parts sharing the factory's material keep their own pictures.
        renderer->set_sharedMaterial(setup_.materials[i].get());
        eng::Material* own = renderer->material();
        own->SetTexture(kTextureProperty, setup_.texture.get());
        if (setup_.extraTexture)
            own->SetTexture(kExtraTextureProperty, setup_.extraTexture.get());
    }
}

// Stopping the fade also keeps a later update from hiding the object. The scroll state, kind and
// view size stay as they were.
void MapObjectLayerView::Release() {
    renderers.clear();
    actor = nullptr;
    animationEntry = nullptr;
    setup_ = Setup();
    fading_ = false;
}

void MapObjectLayerView::UpdateFrame() {
    if (FieldActor* held = actor.get(); held != nullptr && held->isActiveAndEnabled())
        held->Update();
    const float dt = eng::Time::deltaTime();
    if (fading_) {
        // The clamp makes the last step land exactly on the target: 0.9 s plus a 0.2 s frame in a
        // 1 s fade gives 1.0, not 1.1. The division below is never by zero, as fading_ is set only
        // for a duration above 0.
        fadeElapsed_ = std::min(fadeElapsed_ + dt, fadeSeconds_);
        alpha_ = eng::Mathf::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeSeconds_);
        ApplyAlpha();
        if (fadeElapsed_ >= fadeSeconds_) {
            fading_ = false;
            // Only a fade that ends at 0 hides the object; a fade in ends at 1 and leaves it
            // shown.
            if (fadeTo_ <= 0.0f)
                gameObject()->SetActive(false);
        }
    }
    if (scrollEnabled_) {
        scrollOffset_ += scrollSpeed_ * dt;
        ApplyScrollOffset();
    }
}

void MapObjectLayerView::SetVisible(bool pictureOnly, bool visible) {
    if (!pictureOnly) {
        gameObject()->SetActive(visible);
        return;
    }
    for (const eng::Ref<eng::Renderer>& renderer : renderers)
        if (renderer)
            renderer->set_enabled(visible);
}

// For the picture, one enabled renderer is enough to count as visible, and a layer without
// renderers counts as hidden.
bool MapObjectLayerView::IsVisible(bool pictureOnly) const {
    if (!pictureOnly)
        return gameObject()->activeSelf();
    return std::any_of(renderers.begin(), renderers.end(), [](const eng::Ref<eng::Renderer>& renderer) {
        return renderer && renderer->enabled();
    });
}

void MapObjectLayerView::FadeIn(float seconds) {
    gameObject()->SetActive(true);
    fadeFrom_ = 0.0f;
    fadeTo_ = 1.0f;
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0.0f;
    fading_ = seconds > 0.0f;
    // The starting alpha is written at once, so the object just shown does not keep its old alpha
    // until the next update. A fade in restarts from 0 even when a fade out was under way.
    alpha_ = fading_ ? 0.0f : 1.0f;
    ApplyAlpha();
}

// Starts from the current alpha, so interrupting a fade in does not jump: from 0.5 over 2 s, the
// alpha is 0.25 after 1 s.
void MapObjectLayerView::FadeOut(float seconds) {
    fadeFrom_ = alpha_;
    fadeTo_ = 0.0f;
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0.0f;
    fading_ = seconds > 0.0f;
    if (!fading_) {
        alpha_ = 0.0f;
        ApplyAlpha();
        gameObject()->SetActive(false);
    }
}

void MapObjectLayerView::SetScroll(bool enabled, float speedX, float speedY) {
    scrollEnabled_ = enabled;
    scrollSpeed_ = {speedX, speedY};
}

// Only the offset is taken; this layer keeps its own speed and enabled flag, so the two can drift
// apart again on later updates.
void MapObjectLayerView::CopyScrollFrom(const MapObjectLayerView& other) {
    scrollOffset_ = other.scrollOffset_;
    ApplyScrollOffset();
}

void MapObjectLayerView::SetMaterialColor(const std::string& shaderName, std::int32_t property,
                                          const eng::Color& colour) {
    const std::string shader = kShaderPrefix + shaderName;
    for (eng::Material* material : GetMaterials())
        if (material->shader() == shader)
            material->SetColor(property, colour);
}

void MapObjectLayerView::SetMaterialFloat(const std::string& shaderName, std::int32_t property, float value) {
    const std::string shader = kShaderPrefix + shaderName;
    for (eng::Material* material : GetMaterials())
        if (material->shader() == shader)
            material->SetFloat(property, value);
}

void MapObjectLayerView::ActivateActor(std::int32_t value) {
    FieldActor* held = actor.get();
    if (held == nullptr)
        return;
    // Zero does not clear the actor's flag; it only brings the actor's object in line with it.
    if (value != 0)
        held->SetActivated();
    held->gameObject()->SetActive(held->IsActivated());
}

void MapObjectLayerView::NotifyActorA() {
    ++notifiedA_;
}

void MapObjectLayerView::NotifyActorB() {
    ++notifiedB_;
}

void MapObjectLayerView::ApplyAlpha() {
    for (eng::Material* material : GetMaterials())
        material->SetFloat(kAlphaProperty, alpha_);
}

void MapObjectLayerView::ApplyScrollOffset() {
    for (eng::Material* material : GetMaterials())
        material->SetVector(kScrollOffsetProperty,
                            eng::Vector4(scrollOffset_.x, scrollOffset_.y, 0.0f, 0.0f));
}

}  // namespace game
