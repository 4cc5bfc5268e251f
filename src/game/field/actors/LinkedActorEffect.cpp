/*
 * Plays a particle effect that shows a copy of another actor's body. AttachTarget builds the copy
 * and keeps it inactive, Setup moves it under the container and switches it on, and Release resets
 * the sprite filter and drops the references. Setup shows no body unless the copy was attached
 * before it.
 */
#include "game/field/actors/LinkedActorEffect.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/core/ScreenEffect.h"

namespace game {

namespace {

// The filter mode of the actor's sprite texture; nothing for a missing actor, renderer, sprite or texture.
void SetSpriteFilter(FieldActor* actor, eng::FilterMode mode) {
    if (actor == nullptr)
        return;
    auto* renderer = actor->gameObject()->GetComponentInChildren<eng::SpriteRenderer>();
    eng::Sprite* sprite = renderer != nullptr ? renderer->sprite() : nullptr;
    // The filter belongs to the texture, so whatever else draws with the same texture changes with
    // it.
    if (eng::Texture* texture = sprite != nullptr ? sprite->texture() : nullptr)
        texture->filterMode = mode;
}

}  // namespace

void LinkedActorEffect::BuildPrefab(eng::GameObject* root) {
    LinkedActorEffect* effect = AddPrefabParts<LinkedActorEffect>(root);
    AddParticleParts(root, *effect);
    effect->copyContainer = AddPrefabChild(root, "CopyContainer")->transform();
}

void LinkedActorEffect::Setup(eng::GameObject* owner) {
    ParticleEffect::Setup(owner);
    eng::GameObject* copy = copyObject.get();
    eng::Transform* container = copyContainer.get();
    if (copy != nullptr && container != nullptr) {
        copy->transform()->SetParent(container, false);
        copy->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        copy->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(true);
    }
    SetLayerRecursive(container);
}

// The target is ignored: the body comes from linkedActor, which has to be set before this call.
// Without one the holder stays empty but is still kept as the copy object.
void LinkedActorEffect::AttachTarget(EffectTarget* /*target*/, eng::Transform* parent) {
    eng::GameObject* holder = eng::GameObject::Create("LinkedActorCopy");
    holder->transform()->SetParent(parent, false);
    holder->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    holder->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    if (FieldActor* actor = linkedActor.get()) {
        actor->CloneBodyInto(holder, true);
        SetSpriteFilter(actor,
                        ScreenEffect::GetSmoothing() ? eng::FilterMode::Bilinear : eng::FilterMode::Point);
    }
    holder->SetActive(false);
    copyObject = holder;
}

void LinkedActorEffect::Release() {
    // This has to come before linkedActor is cleared below, or the actor's texture could no longer
    // be reached to set it back.
    SetSpriteFilter(linkedActor.get(), eng::FilterMode::Point);
    ParticleEffect::Release();
    copyContainer = nullptr;
    copyObject = nullptr;
    linkedActor = nullptr;
}

}  // namespace game
