/*
 * Sets the scroll texture's offset from two curves, one for each axis, sampled at the track's
 * time; the track's own value plays no part.
 */
#include "game/battle/effects/TextureScrollPlayer.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

void TextureScrollPlayer::OnApplyMaterial(eng::Material* material, float /*value*/, float time) {
    // The offset is set outright, not added to the last one, so it depends on the time alone.
    if (material != nullptr)
        material->SetTextureOffset(
            eng::Shader::PropertyToID(EffectShaderFeatures::kScrollTextureProperty),
            {settings.scrollCurveU.Evaluate(time), settings.scrollCurveV.Evaluate(time)});
}

void TextureScrollPlayer::OnEndMaterial(eng::Material* material) {
    if (material != nullptr)
        material->SetTextureOffset(eng::Shader::PropertyToID(EffectShaderFeatures::kScrollTextureProperty),
                                   {0.0f, 0.0f});
}

}  // namespace game
