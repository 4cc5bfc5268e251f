/*
 * Writes one shader float on each material it is handed, the scaled curve value while the track
 * applies and 0 at its end, skipping null materials.
 */
#include "game/battle/effects/ScaledFloatPlayer.h"

#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

void ScaledFloatPlayer::OnApplyMaterial(eng::Material* material, float value, float /*time*/) {
    if (material != nullptr)
        material->SetFloat(EffectShaderFeatures::kScaledFloatProperty, value * settings.floatScale);
}

void ScaledFloatPlayer::OnEndMaterial(eng::Material* material) {
    if (material != nullptr)
        material->SetFloat(EffectShaderFeatures::kScaledFloatProperty, 0.0f);
}

}  // namespace game
