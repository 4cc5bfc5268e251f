/*
 * Holds a textured effect: a sprite built over its texture, an object tree with an animator, a
 * small state machine and a completion callback. Setup builds the state machine, SetTexture the
 * sprite, and Release takes all of it down. The animator is driven by SetTrigger and polled
 * through IsStateFinished; the callback runs when InvokeCompletion is called.
 */
#include "game/field/actors/FieldEffect.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace game {

namespace {

eng::Vector2 SizeOf(const eng::Texture* texture) {
    if (const auto* plain = dynamic_cast<const eng::Texture2D*>(texture))
        return {static_cast<float>(plain->width()), static_cast<float>(plain->height())};
    if (const auto* target = dynamic_cast<const eng::RenderTexture*>(texture))
        return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    // Null or another texture type counts as 0 by 0.
    return {0.0f, 0.0f};
}

}  // namespace

void FieldEffect::SetTexture(eng::Texture* texture) {
    texture_ = texture;
    if (texture == nullptr)
        return;
    const eng::Vector2 size = SizeOf(texture);
    // The rectangle spans the whole texture: 64 by 32 pixels give (0, 0, 64, 32), with the pivot
    // at its centre.
    eng::Sprite* sprite =
        eng::Sprite::Create("FieldEffectSprite", eng::Rect(0.0f, 0.0f, size.x, size.y), {0.5f, 0.5f}, 1.0f);
    sprite->set_texture(texture);
    sprite_ = sprite;
}

void FieldEffect::Setup(eng::GameObject* /*owner*/) {
    stateMachine_ = std::make_unique<StateMachine<std::int32_t>>();
    for (std::int32_t key = 0; key < 3; ++key)
        stateMachine_->AddState(key);
    // State 0 must have been added by the loop before it can be entered; state_ is set to the same
    // key.
    stateMachine_->ChangeState(0);
    state_ = 0;
}

void FieldEffect::Release() {
    animator = nullptr;
    if (stateMachine_ != nullptr)
        stateMachine_->Stop();
    stateMachine_.reset();
    // The effect owns the texture handed to SetTexture and destroys it here, so a texture still
    // used elsewhere must not be passed in. Each reference is cleared after its object is
    // destroyed, so a second call skips them.
    if (eng::Texture* texture = texture_.get())
        eng::Object::Destroy(texture);
    texture_ = nullptr;
    if (eng::Sprite* sprite = sprite_.get())
        eng::Object::DestroyImmediate(sprite);
    sprite_ = nullptr;
    if (eng::GameObject* object = root.get())
        eng::Object::Destroy(object);
    // Dropped without being invoked: releasing an effect does not report completion.
    completionAction = nullptr;
    root = nullptr;
}

void FieldEffect::SetActive(bool shown) {
    if (eng::GameObject* object = root.get())
        object->SetActive(shown);
}

void FieldEffect::SetTrigger() {
    if (eng::Animator* current = animator.get())
        current->SetTrigger(kTrigger);
}

void FieldEffect::InvokeCompletion() {
    if (completionAction)
        completionAction();
}

void FieldEffect::SetLayerRecursive(eng::Transform* transform) {
    if (transform == nullptr)
        return;
    transform->gameObject()->set_layer(kEffectLayer);
    for (eng::Transform* child : transform->children())
        SetLayerRecursive(child);
}

bool FieldEffect::IsStateFinished(int stateHash) const {
    const eng::Animator* current = animator.get();
    if (current == nullptr)
        throw eng::NullReferenceException("FieldEffect: the effect has no animator to check");
    const eng::AnimatorStateInfo info = current->GetCurrentAnimatorStateInfo(0);
    // Normalized time reaches 1 after one full pass, so 0.5 is still running. The hash must be of
    // the state's full path, on layer 0.
    return info.fullPathHash == stateHash && info.normalizedTime >= 1.0f;
}

}  // namespace game
