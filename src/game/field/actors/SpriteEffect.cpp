/*
 * Runs one animator state as an effect: Setup puts the sprite on the renderer and hashes the state
 * name, Show switches the animator on and restarts the state, Update advances it, and IsDone
 * passes the hash to the finished check. Setup must therefore precede IsDone, and the animator's
 * enabled flag decides whether Update moves time on.
 */
#include "game/field/actors/SpriteEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/system/input/UiFader.h"

namespace game {

void SpriteEffect::SetTexture(eng::Texture* texture) {
    FieldEffect::SetTexture(texture);
    // Switches off an animator that is already playing too, so Show has to follow a texture
    // change.
    SetAnimatorEnabled(false);
}

void SpriteEffect::Setup(eng::GameObject* owner) {
    FieldEffect::Setup(owner);
    if (eng::SpriteRenderer* renderer = spriteRenderer.get())
        renderer->set_sprite(sprite_.get());
    // Hashed here, while Show plays by name, so a stateName changed later needs another Setup for
    // IsDone to follow it.
    stateHash_ = eng::Animator::StringToHash(stateName);
}

void SpriteEffect::BuildPrefab(eng::GameObject* root) {
    AddPrefabParts<SpriteEffect>(root);
}

eng::GameObject* SpriteEffect::AddPrefabChild(eng::GameObject* root, const char* name) {
    eng::GameObject* child = eng::GameObject::Create(name);
    child->transform()->SetParent(root->transform(), false);
    return child;
}

void SpriteEffect::Show() {
    SetAnimatorEnabled(true);
    if (eng::Animator* current = animator.get()) {
        current->Play(stateName, 0, 0.0f);
        // This is a local copy, so the new length has to be written back; it is read after Play so
        // that it describes the restarted state.
        eng::AnimatorStateInfo info = current->GetCurrentAnimatorStateInfo(0);
        info.length = stateSeconds;
        current->SetCurrentStateInfo(0, info);
    }
    ClearScreenFader();
}

void SpriteEffect::Hide() {
    SetAnimatorEnabled(false);
}

void SpriteEffect::Update() {
    if (eng::Animator* current = animator.get(); current != nullptr && current->enabled())
        current->Update(eng::Time::deltaTime());
}

bool SpriteEffect::IsDone(EffectTarget* /*target*/) {
    return IsStateFinished(stateHash_);
}

void SpriteEffect::Release() {
    FieldEffect::Release();
    spriteRenderer = nullptr;
    secondReference = nullptr;
}

void SpriteEffect::ClearScreenFader() {
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFadeAlpha(0.0f, eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

void SpriteEffect::SetAnimatorEnabled(bool enabled) {
    if (eng::Animator* current = animator.get())
        current->set_enabled(enabled);
}

}  // namespace game
