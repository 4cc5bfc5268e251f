/*
 * Draws a gradient's colour over the target materials and gives them their former look back. The
 * begin hook records tint, blend switch and keyword in found_ under the material, the apply hook
 * writes colour and strength, and the end hook restores the record and erases it.
 */
#include "game/battle/effects/GradientOverlayPlayer.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void GradientOverlayPlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    // The record must be taken before the two writes below, or the end would restore the overlay's
    // own settings.
    found_[material] = {material->GetColor(BattleSpriteRenderer::kTintColorProperty),
                        material->GetInt(BattleSpriteRenderer::kBlendSwitchProperty),
                        material->IsKeywordEnabled(BattleSpriteRenderer::kFadeKeyword)};
    material->SetInt(BattleSpriteRenderer::kBlendSwitchProperty, 1);
    material->EnableKeyword(BattleSpriteRenderer::kFadeKeyword);
}

void GradientOverlayPlayer::OnApplyMaterial(eng::Material* material, float value, float time) {
    if (material == nullptr)
        return;
    // Red 0.8 at alpha 0.5 is written as 0.4 with alpha 1; the curve's value sets the strength
    // separately, through the fade switch.
    const eng::Color color = settings.gradient.Evaluate(time);
    material->SetColor(BattleSpriteRenderer::kTintColorProperty,
                       eng::Color(color.r * color.a, color.g * color.a, color.b * color.a, 1.0f));
    material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, value);
}

void GradientOverlayPlayer::OnEndMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    // The fade amount is not part of the record: it goes to 0, even for a material that has none.
    material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
    const auto found = found_.find(material);
    if (found == found_.end())
        return;
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, found->second.tint);
    material->SetInt(BattleSpriteRenderer::kBlendSwitchProperty, found->second.blend);
    if (found->second.fadeOn)
        material->EnableKeyword(BattleSpriteRenderer::kFadeKeyword);
    else
        material->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    found_.erase(found);
}

}  // namespace game
