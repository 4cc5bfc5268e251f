#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/ParticleEffect.h"

namespace game {

// An effect that copies the body of its linked actor (not the target's) into itself, drawing that actor's
// sprite with the smoothing setting's filter while it plays (point again on release), and shrinks and fades
// its target as the particle effect does.
class LinkedActorEffect : public ParticleEffect {
public:
    // A linked actor effect prefab: the particle effect's parts and a child "CopyContainer", the copy
    // container; the linked actor is not a prefab's part (none until it is set).
    static void BuildPrefab(eng::GameObject* root);
    // Setup as the actor copy effect: a present copy object under the container, the container on the
    // effect layer.
    void Setup(eng::GameObject* owner) override;
    // A new object under the parent holds a copy of the linked actor's body (kept inactive).
    void AttachTarget(EffectTarget* target, eng::Transform* parent) override;
    void Release() override;

    eng::Ref<eng::Transform> copyContainer;
    eng::Ref<eng::GameObject> copyObject;
    eng::Ref<FieldActor> linkedActor;

    std::string TypeName() const override { return "LinkedActorEffect"; }
};

}  // namespace game
