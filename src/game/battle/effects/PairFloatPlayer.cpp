/*
 * Converts two settings to floats and writes them to the material once at begin; nothing is
 * animated afterwards, and a null material is skipped.
 */
#include "game/battle/effects/PairFloatPlayer.h"

#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

void PairFloatPlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetFloat(EffectShaderFeatures::kPairValueAProperty, static_cast<float>(settings.pairValueA));
    material->SetFloat(EffectShaderFeatures::kPairValueBProperty, static_cast<float>(settings.pairValueB));
}

}  // namespace game
