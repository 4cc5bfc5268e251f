/*
 * Passes each hook on to EffectShaderFeatures. The sprite hooks save and restore the flash state
 * around the material hooks that apply and remove the flash, so saving must come first and
 * restoring last.
 */
#include "game/battle/effects/FlashOverlayPlayer.h"

#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void FlashOverlayPlayer::OnBeginSprite(BattleSpriteRenderer* sprite) {
    EffectShaderFeatures::SaveFlashState(sprite);
}

void FlashOverlayPlayer::OnBeginMaterial(eng::Material* material) {
    EffectShaderFeatures::ApplyFlash(settings, material);
}

void FlashOverlayPlayer::OnEndMaterial(eng::Material* material) {
    EffectShaderFeatures::RemoveFlash(material);
}

void FlashOverlayPlayer::OnEndSprite(BattleSpriteRenderer* sprite) {
    EffectShaderFeatures::RestoreFlashState(sprite);
}

}  // namespace game
