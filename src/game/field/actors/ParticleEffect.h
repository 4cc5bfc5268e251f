#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/SpriteEffect.h"

namespace game {

// A sprite effect with particle objects (shown only on request) that also shrinks and fades its target: each
// check gives the target's object the local scale (scale, scale, its own z) and its sprite renderer the
// alpha, then waits for the state's end.
class ParticleEffect : public SpriteEffect {
public:
    // How far the prefab's effect shrinks and fades its target.
    static constexpr float kPrefabScale = 0.5f;
    static constexpr float kPrefabAlpha = 0.5f;

    // A particle effect prefab: the sprite effect's parts, then the particle effect's own (AddParticleParts).
    static void BuildPrefab(eng::GameObject* root);
    // Base, then every particle object takes the texture as its shape, the animator off and the particles
    // hidden.
    void SetTexture(eng::Texture* texture) override;
    void Setup(eng::GameObject* owner) override;
    // The animator off and every particle object hidden.
    void Hide() override;
    bool IsDone(EffectTarget* target) override;
    void SetShapeTexture(eng::Texture* texture) { shapeTexture_ = texture; }
    void ShowParticles();

    eng::Ref<eng::SpriteRenderer> secondRenderer;
    float scale = 1.0f;
    float alpha = 1.0f;
    std::vector<eng::Ref<eng::GameObject>> particleObjects;

    eng::Texture* GetShapeTexture() const { return shapeTexture_.get(); }
    std::string TypeName() const override { return "ParticleEffect"; }

protected:
    // The particle effect's own prefab parts on the built effect's root: a child "Echo" whose sprite renderer
    // is the second renderer, a child "Sparks" with a particle system as the one particle object, and the
    // prefab's scale and alpha.
    static void AddParticleParts(eng::GameObject* root, ParticleEffect& effect);
    // The target's object shrunk and faded (shared with the linked actor effect).
    void ShrinkAndFade(EffectTarget* target) const;
    void SetParticlesActive(bool active);

private:
    eng::Ref<eng::Texture> shapeTexture_;
};

}  // namespace game
