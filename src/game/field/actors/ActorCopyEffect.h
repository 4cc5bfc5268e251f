#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SpriteEffect.h"

namespace game {

// A sprite effect that copies the target's actor body into itself and, while it plays, draws the target's
// sprite with a copy of its own template material (four values written each frame after the first), giving
// the former material back once when its state has played to its end.
class ActorCopyEffect : public SpriteEffect {
public:
    static constexpr const char* kValueA = "_CopyValue";
    static constexpr const char* kValueB = "_CopySteps";
    static constexpr const char* kValueC = "_CopyWidth";
    static constexpr const char* kValueD = "_CopyOffset";

    // An actor copy effect prefab: the sprite effect's parts and a child "CopyContainer", the copy container;
    // no template material (a target keeps drawing with its own).
    static void BuildPrefab(eng::GameObject* root);

    // Setup as the sprite effect; a present copy object goes under the container (origin, scale one) and is
    // shown; the container's objects go on the effect layer.
    void Setup(eng::GameObject* owner) override;
    // A new object under the parent holds a copy of the target actor's body (kept inactive) and a new copy
    // of the template material is made.
    void AttachTarget(EffectTarget* target, eng::Transform* parent) override;
    bool IsDone(EffectTarget* target) override;
    void Release() override;

    eng::Ref<eng::Transform> copyContainer;
    eng::Ref<eng::Material> templateMaterial;
    float floatValue = 0.0f;
    eng::Ref<eng::GameObject> copyObject;
    // The actor the director hands over from its context; copied when the target answers none.
    eng::Ref<FieldActor> sourceActor;

    eng::Material* GetMaterialCopy() const { return materialCopy_.get(); }
    std::string TypeName() const override { return "ActorCopyEffect"; }

private:
    eng::Ref<eng::Material> materialCopy_;
    eng::Ref<eng::Material> formerMaterial_;
    eng::Ref<eng::SpriteRenderer> targetRenderer_;
    bool targetTaken_ = false;
    bool restored_ = false;
};

}  // namespace game
