/*
 * Draws an effect prefab with the prefab's own camera into a square texture and offers that
 * texture through a copied material. Setup has to come first, since playing and pausing use the
 * object and camera it makes. Play restarts the effect and settles how many runs it gets; Update
 * then advances the time and the animator and ends or repeats a run once nothing is running. The
 * playing_ flag ties these together: Update leaves the effect alone while it is false, and
 * PlayIfAllowed and Enable do not restart while it is true.
 */
#include "game/field/actors/FieldEffectRenderActor.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

std::string UpperCase(std::string text) {
    // The parameter is unsigned because toupper is undefined for negative values other than EOF,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string FieldEffectRenderActor::StateNameFor(const std::string& name) {
    return kStatePrefix + UpperCase(name);
}

void FieldEffectRenderActor::Setup(const eng::GameObject& prefab, const std::string& name, std::int32_t value,
                                   bool autoPlay, eng::TextureWrapMode wrapMode) {
    effectObject_ = eng::Instantiate(&prefab, transform(), false);
    eng::GameObject* effect = effectObject_.get();
    animator_ = effect->GetComponentInChildren<eng::Animator>(true);
    stateName_ = StateNameFor(name);
    // Both lists are emptied before filling, so a second Setup does not keep parts of the former
    // instance.
    particles_.clear();
    for (eng::ParticleSystem* particle : effect->GetComponentsInChildren<eng::ParticleSystem>(true))
        particles_.emplace_back(particle);
    effectMaterials_.clear();
    for (eng::Renderer* renderer : effect->GetComponentsInChildren<eng::Renderer>(true)) {
        renderer->gameObject()->set_layer(kEffectObjectLayer);
        // Kept in a list because Update writes the effect time into each of these and Release has
        // to destroy them.
        eng::Material* own = renderer->material();
        own->SetFloat(kEffectLayerProperty, 0.0f);
        effectMaterials_.emplace_back(own);
    }
    effectCamera_ = effect->GetComponentInChildren<eng::Camera>(true);
    eng::Camera* camera = effectCamera_.get();
    if (camera == nullptr)
        throw eng::NullReferenceException("The effect '" + name + "' has no camera to render it with");
    // The orthographic size is half the view's height, so twice that gives one pixel per unit: 32
    // makes a 64 x 64 texture. The cast cuts off fractions, so 20.3 gives 40.
    const auto size = static_cast<std::int32_t>(camera->orthographicSize * 2.0f);
    eng::RenderTexture* texture = eng::RenderTexture::Create(size, size, "FieldEffectRender");
    texture->filterMode = eng::FilterMode::Point;
    texture->set_wrapMode(wrapMode);
    camera->set_targetTexture(texture);
    camera->cullingMask = kEffectCullingMask;
    if (!materialTemplate)
        throw eng::NullReferenceException("The effect '" + name + "' has no material template");
    // The texture goes into a copy, so the template keeps its own values for other users.
    material_ = eng::Material::CreateCopy(*materialTemplate);
    material_->SetTexture(kMainTexture, texture);
    autoPlay_ = autoPlay;
    setupValue_ = value;
    // The actor stays off until Enable, even when autoPlay leaves the effect object below it
    // switched on.
    gameObject()->SetActive(false);
    effect->SetActive(autoPlay);
}

void FieldEffectRenderActor::Release() {
    if (eng::Camera* camera = effectCamera_.get()) {
        // Fetched before the camera lets go of it, as no member holds the texture; detaching first
        // keeps the camera from pointing at a destroyed target.
        eng::RenderTexture* texture = camera->targetTexture();
        camera->set_targetTexture(nullptr);
        if (texture != nullptr)
            eng::Object::Destroy(texture);
    }
    // The renderers' own materials (material() made or kept them): nothing destroys a material with its
    // renderer.
    for (const eng::Ref<eng::Material>& own : effectMaterials_)
        if (own)
            eng::Object::Destroy(own.get());
    effectMaterials_.clear();
    if (material_)
        eng::Object::Destroy(material_.get());
    material_ = nullptr;
    // Only dropped, not destroyed: the template was handed in, while the copy above was made in
    // Setup.
    materialTemplate = nullptr;
    if (effectObject_)
        eng::Object::Destroy(effectObject_.get());
    effectObject_ = nullptr;
    FieldActor::Release();
}

void FieldEffectRenderActor::Restart() {
    playing_ = false;
    eng::GameObject* effect = effectObject_.get();
    // Switched off first because activating an object that is already active would change nothing.
    effect->SetActive(false);
    effect->SetActive(true);
    for (const eng::Ref<eng::ParticleSystem>& particle : particles_)
        if (particle) {
            particle->Stop();
            particle->Play();
        }
}

void FieldEffectRenderActor::PlayState() {
    if (eng::Animator* animator = animator_.get()) {
        animator->Play(stateName_, 0, 0.0f);
        // A zero-length update makes the new state current at once. Play depends on this when it
        // reads the loop flag straight afterwards.
        animator->Update(0.0f);
    }
}

void FieldEffectRenderActor::Play(std::int32_t repeat) {
    Restart();
    PlayState();
    playCount_ = 0;
    // A positive repeat is the exact number of runs. For zero or less the content decides: one
    // looping animator state or particle system gives 0, which Update treats as endless, and
    // otherwise the effect runs once.
    if (repeat > 0) {
        repeatCount_ = repeat;
    } else {
        const eng::Animator* animator = animator_.get();
        const bool loops = (animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).loop) ||
                           std::any_of(particles_.begin(), particles_.end(),
                                       [](const eng::Ref<eng::ParticleSystem>& p) { return p && p->loop; });
        repeatCount_ = loops ? 0 : 1;
    }
    playing_ = true;
}

void FieldEffectRenderActor::PlayIfAllowed(bool autoOnly) {
    // The -1 leaves the number of runs to the content. With autoOnly set, an actor set up without
    // autoPlay does nothing.
    if ((!autoOnly || autoPlay_) && !playing_)
        Play(-1);
}

void FieldEffectRenderActor::Stop() {
    if (effectObject_)
        effectObject_->SetActive(false);
    playing_ = false;
}

void FieldEffectRenderActor::Enable() {
    // Comes before Play so that the effect restarts under an active parent.
    gameObject()->SetActive(true);
    if (autoPlay_ && !playing_)
        Play(-1);
}

void FieldEffectRenderActor::Disable() {
    Stop();
    gameObject()->SetActive(false);
}

void FieldEffectRenderActor::Pause() {
    FieldActor::Pause();
    // Only systems that are playing get paused, and Resume restarts only paused ones, so a system
    // that had already ended does not start again.
    for (const eng::Ref<eng::ParticleSystem>& particle : particles_)
        if (particle && particle->isPlaying())
            particle->Pause();
    effectCamera_->gameObject()->SetActive(false);
}

void FieldEffectRenderActor::Resume() {
    FieldActor::Resume();
    for (const eng::Ref<eng::ParticleSystem>& particle : particles_)
        if (particle && particle->isPaused())
            particle->Play();
    effectCamera_->gameObject()->SetActive(true);
}

float FieldEffectRenderActor::GetOrthographicSize() const {
    return effectCamera_->orthographicSize;
}

void FieldEffectRenderActor::RunFirstAction() {
    if (onFirstAction)
        onFirstAction();
}

void FieldEffectRenderActor::RunSecondAction() {
    if (onSecondAction)
        onSecondAction();
}

void FieldEffectRenderActor::ForEachMaterial(const MaterialAction& action) {
    FieldActor::ForEachMaterial(action);
    // Only the material that displays the texture is passed on, not those of the effect's own
    // renderers. It is null before Setup and after Release.
    action(material_.get(), 0);
}

bool FieldEffectRenderActor::IsPlayRunning() const {
    if (const eng::Animator* animator = animator_.get()) {
        const eng::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (state.loop || state.normalizedTime < 1.0f)
            return true;
    }
    // Looping systems are left out, since they would keep a run from ever ending. With Play(2), a
    // one-shot animation beside a looping system still ends its run when the animation reaches 1.
    return std::any_of(particles_.begin(), particles_.end(), [](const eng::Ref<eng::ParticleSystem>& p) {
        return p && !p->loop && p->isPlaying();
    });
}

void FieldEffectRenderActor::Update() {
    FieldActor::Update();
    if (!playing_)
        return;
    const float dt = eng::Time::deltaTime();
    // Play does not set this back, so the time handed to the materials keeps growing across runs.
    effectTime_ += dt;
    for (const eng::Ref<eng::Material>& material : effectMaterials_)
        if (material)
            material->SetFloat(kEffectTimeProperty, effectTime_);
    if (eng::Animator* animator = animator_.get())
        animator->Update(dt);
    // A repeat count of 0 stops here every frame, so a looping effect goes on until Stop.
    if (IsPlayRunning() || repeatCount_ <= 0)
        return;
    ++playCount_;
    effectObject_->SetActive(false);
    playing_ = false;
    // With Play(2) the first run ends with a count of 1 and starts again; the second ends with 2,
    // so the effect stays off and playing_ stays false.
    if (playCount_ < repeatCount_) {
        effectObject_->SetActive(true);
        for (const eng::Ref<eng::ParticleSystem>& particle : particles_)
            if (particle) {
                particle->Stop();
                particle->Play();
            }
        playing_ = true;
        PlayState();
    }
}

}  // namespace game
