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
    // The target's object shrunk and faded (shared with the linked actor effect).
    void ShrinkAndFade(EffectTarget* target) const;
    void SetParticlesActive(bool active);

private:
    eng::Ref<eng::Texture> shapeTexture_;
};

}  // namespace game
