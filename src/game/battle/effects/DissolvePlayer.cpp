/*
 * Switches a material's dissolve shading on for the track's duration and drives its level from a
 * curve. The begin step must come first, since the ticks write only the fade level and rely on the
 * switch and keyword being set.
 */
#include "game/battle/effects/DissolvePlayer.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void DissolvePlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetInt(EffectShaderFeatures::kDissolveSwitchProperty, 1);
    material->EnableKeyword(EffectShaderFeatures::kDissolveKeyword);
    material->SetColor(BattleSpriteRenderer::kBodyColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Without a texture in the settings, the material keeps the one it already has.
    if (settings.dissolveTexture != nullptr)
        material->SetTexture(EffectShaderFeatures::kDissolveTextureProperty, settings.dissolveTexture.get());
}

void DissolvePlayer::OnApplyMaterial(eng::Material* material, float /*value*/, float time) {
    if (material != nullptr)
        material->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, settings.dissolveCurve.Evaluate(time));
}

void DissolvePlayer::OnEndMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    // The switch and the keyword are cleared as a pair, just as they were set.
    material->SetInt(EffectShaderFeatures::kDissolveSwitchProperty, 0);
    material->DisableKeyword(EffectShaderFeatures::kDissolveKeyword);
}

}  // namespace game
