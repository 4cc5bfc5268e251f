/*
 * Shows a copy of an actor's body and meanwhile swaps the material on the target's sprite.
 * AttachTarget prepares both copies, body and material, and Setup moves the body copy under the
 * container and reveals it. IsDone is more than a query: its calls take over the target's
 * renderer, feed the material and finally hand the old material back. Release destroys the
 * material copy and drops the references.
 */
#include "game/field/actors/ActorCopyEffect.h"

#include "engine/core/Transform.h"
#include "game/field/actors/EffectTarget.h"
#include "game/field/actors/FieldActor.h"

namespace game {

void ActorCopyEffect::BuildPrefab(eng::GameObject* root) {
    AddPrefabParts<ActorCopyEffect>(root)->copyContainer = AddPrefabChild(root, "CopyContainer")->transform();
}

void ActorCopyEffect::Setup(eng::GameObject* owner) {
    SpriteEffect::Setup(owner);
    eng::GameObject* copy = copyObject.get();
    eng::Transform* container = copyContainer.get();
    // The copy exists only once AttachTarget has run; without it nothing is moved or shown here.
    if (copy != nullptr && container != nullptr) {
        copy->transform()->SetParent(container, false);
        copy->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        copy->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(true);
    }
    SetLayerRecursive(container);
}

void ActorCopyEffect::AttachTarget(EffectTarget* target, eng::Transform* parent) {
    eng::GameObject* holder = eng::GameObject::Create("ActorCopy");
    holder->transform()->SetParent(parent, false);
    holder->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    holder->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    FieldActor* actor = target != nullptr ? target->GetActor() : nullptr;
    // A missing target and a target without an actor both fall back to sourceActor. If that is
    // empty too, the holder stays an empty object.
    if (actor == nullptr)
        actor = sourceActor.get();
    if (actor != nullptr)
        actor->CloneBodyInto(holder, true);
    // Kept hidden until Setup has placed it under the container, so the body does not appear at
    // the temporary parent.
    holder->SetActive(false);
    copyObject = holder;
    if (const eng::Material* source = templateMaterial.get())
        materialCopy_ = eng::Material::CreateCopy(*source);
}

bool ActorCopyEffect::IsDone(EffectTarget* target) {
    if (target != nullptr) {
        eng::GameObject* object = target->GetGameObject();
        if (!targetTaken_) {
            // Set before the renderer is looked for, so the search happens once even when the
            // target has no sprite renderer.
            targetTaken_ = true;
            eng::SpriteRenderer* renderer =
                object != nullptr ? object->GetComponent<eng::SpriteRenderer>() : nullptr;
            targetRenderer_ = renderer;
            if (renderer != nullptr && renderer->sharedMaterial() != materialCopy_.get()) {
                // The old material has to be remembered before the next line replaces it, since
                // the restore below relies on it.
                formerMaterial_ = renderer->sharedMaterial();
                renderer->set_sharedMaterial(materialCopy_.get());
            }
        } else if (eng::Material* copy = materialCopy_.get()) {
            // Reached from the second call with a target onwards. Only floatValue can vary between
            // calls; the other three values are constants.
            copy->SetFloat(kValueA, floatValue);
            copy->SetFloat(kValueB, 4.0f);
            copy->SetFloat(kValueC, 0.06f);
            copy->SetFloat(kValueD, 0.0f);
        }
    }
    if (!IsStateFinished(stateHash_))
        return false;
    // Guarded by restored_ because IsDone can be called again after the state has ended; later
    // calls just return true.
    if (!restored_ && formerMaterial_) {
        if (eng::SpriteRenderer* renderer = targetRenderer_.get())
            renderer->set_sharedMaterial(formerMaterial_.get());
        restored_ = true;
    }
    return true;
}

void ActorCopyEffect::Release() {
    SpriteEffect::Release();
    copyContainer = nullptr;
    copyObject = nullptr;
    targetRenderer_ = nullptr;
    formerMaterial_ = nullptr;
    // This effect created the material copy and so destroys it itself; the former material was
    // only borrowed, and its reference is merely dropped.
    if (eng::Material* copy = materialCopy_.get())
        eng::Object::DestroyImmediate(copy);
    materialCopy_ = nullptr;
}

}  // namespace game
