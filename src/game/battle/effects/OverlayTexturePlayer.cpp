/*
 * Sets up the overlay's texture, keywords and parameters once at begin, then rewrites only its
 * colour on each apply; a null material is passed over in both.
 */
#include "game/battle/effects/OverlayTexturePlayer.h"

#include <cstddef>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void OverlayTexturePlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetTexture(BattleSpriteRenderer::kOverlayTextureProperty, settings.overlayTexture.get());
    material->SetInt(EffectShaderFeatures::kOverlaySwitchProperty, 1);
    // With the flag off, the extra property keeps whatever value the material already has.
    if (settings.overlayFlag)
        material->SetFloat(EffectShaderFeatures::kOverlayExtraProperty, settings.overlayExtra);
    material->EnableKeyword(EffectShaderFeatures::kOverlayKeyword);
    // The property table is read by the same index, so it needs at least as many entries as
    // overlayParams.
    for (std::size_t i = 0; i < settings.overlayParams.size(); ++i)
        material->SetFloat(EffectShaderFeatures::kOverlayParamProperties[i], settings.overlayParams[i]);
    // The property and the keyword change together; a mode other than 0 or 1 leaves both as the
    // material has them.
    if (settings.overlayMode == 0) {
        material->SetInt(EffectShaderFeatures::kOverlayModeProperty, 1);
        material->EnableKeyword(EffectShaderFeatures::kOverlayModeKeyword);
    } else if (settings.overlayMode == 1) {
        material->SetInt(EffectShaderFeatures::kOverlayModeProperty, 0);
        material->DisableKeyword(EffectShaderFeatures::kOverlayModeKeyword);
    }
}

void OverlayTexturePlayer::OnApplyMaterial(eng::Material* material, float value, float /*time*/) {
    if (material != nullptr)
        material->SetColor(EffectShaderFeatures::kOverlayColorProperty, settings.overlayColor * value);
}

}  // namespace game
