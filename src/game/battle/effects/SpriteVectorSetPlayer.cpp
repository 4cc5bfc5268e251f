/*
 * Sets the shader vector at begin for targetKind 0 only; there is no apply or end step to change
 * it afterwards.
 */
#include "game/battle/effects/SpriteVectorSetPlayer.h"

#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

void SpriteVectorSetPlayer::OnBeginMaterial(eng::Material* material) {
    if (material != nullptr && settings.targetKind == 0)
        material->SetVector(EffectShaderFeatures::kSpriteVectorProperty, settings.spriteVector);
}

}  // namespace game
