/*
 * Turns the shader's tint on for a material when the window begins and off when it ends, through
 * both an integer switch and a keyword, which have to change together.
 */
#include "game/battle/effects/KeywordTintPlayer.h"

#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

void KeywordTintPlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetInt(EffectShaderFeatures::kTintSwitchProperty, 1);
    material->EnableKeyword(EffectShaderFeatures::kTintKeyword);
    material->SetColor(EffectShaderFeatures::kTintKeyColorProperty, settings.tintColor);
}

// The tint colour stays on the material; the next begin overwrites it.
void KeywordTintPlayer::OnEndMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetInt(EffectShaderFeatures::kTintSwitchProperty, 0);
    material->DisableKeyword(EffectShaderFeatures::kTintKeyword);
}

}  // namespace game
