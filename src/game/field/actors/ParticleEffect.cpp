/*
 * Adds particle objects and a second sprite renderer to a sprite effect, and alters the target
 * while the effect is being checked. SetTexture and Hide leave the particles hidden until
 * ShowParticles is called. IsDone is more than a query, as it writes the target's scale and alpha
 * on the way.
 */
#include "game/field/actors/ParticleEffect.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/field/actors/EffectTarget.h"

namespace game {

void ParticleEffect::BuildPrefab(eng::GameObject* root) {
    // The effect component has to exist before its references can be filled in.
    AddParticleParts(root, *AddPrefabParts<ParticleEffect>(root));
}

void ParticleEffect::AddParticleParts(eng::GameObject* root, ParticleEffect& effect) {
    effect.secondRenderer = AddPrefabChild(root, "Echo")->AddComponent<eng::SpriteRenderer>();
    eng::GameObject* sparks = AddPrefabChild(root, "Sparks");
    sparks->AddComponent<eng::ParticleSystem>();
    effect.particleObjects.emplace_back(sparks);
    effect.scale = kPrefabScale;
    effect.alpha = kPrefabAlpha;
}

void ParticleEffect::SetTexture(eng::Texture* texture) {
    FieldEffect::SetTexture(texture);
    SetShapeTexture(texture);
    SetAnimatorEnabled(false);
    SetParticlesActive(false);
}

void ParticleEffect::Setup(eng::GameObject* owner) {
    SpriteEffect::Setup(owner);
    // The second renderer shares the effect's own sprite, so the echo shows the same picture.
    if (eng::SpriteRenderer* renderer = secondRenderer.get())
        renderer->set_sprite(sprite_.get());
}

void ParticleEffect::Hide() {
    SetAnimatorEnabled(false);
    SetParticlesActive(false);
}

void ParticleEffect::ShowParticles() {
    SetParticlesActive(true);
}

void ParticleEffect::SetParticlesActive(bool active) {
    for (const eng::Ref<eng::GameObject>& object : particleObjects)
        if (eng::GameObject* live = object.get())
            live->SetActive(active);
}

void ParticleEffect::ShrinkAndFade(EffectTarget* target) const {
    eng::GameObject* object = target != nullptr ? target->GetGameObject() : nullptr;
    if (object == nullptr)
        return;
    const eng::Vector3 current = object->transform()->localScale();
    // The scale is set, not multiplied, so repeated checks do not shrink the target further: at
    // 0.5 it stays 0.5.
    object->transform()->set_localScale({scale, scale, current.z});
    if (auto* renderer = object->GetComponent<eng::SpriteRenderer>()) {
        eng::Color color = renderer->color();
        color.a = alpha;
        renderer->set_color(color);
    }
}

bool ParticleEffect::IsDone(EffectTarget* target) {
    // The target is written even on the check that reports the end; a missing target does not hold
    // up the answer.
    ShrinkAndFade(target);
    return IsStateFinished(stateHash_);
}

}  // namespace game
