/*
 * Moves a fade amount on the target materials and holds a fixed one on the acting sprite. The
 * begin hook sets up blend switch, keyword and tint, each apply call writes the amount for the
 * current time, and the end hook puts the acting sprite's amount back to zero.
 */
#include "game/battle/effects/FadeColorPlayer.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void FadeColorPlayer::OnPrepare() {
    // The fade always reaches the full amount: the settings' maximum is not read.
    settings.fadeMax = 1.0f;
}

void FadeColorPlayer::OnBeginMaterial(eng::Material* material) {
    // This stands before the null check, so the acting sprite is darkened even when the target has
    // no material.
    if (targetActor != nullptr) {
        if (eng::Material* actor = targetActor->GetMaterial()) {
            actor->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, settings.fadeActorAmount);
            actor->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
    }
    if (material == nullptr)
        return;
    material->SetInt(BattleSpriteRenderer::kBlendSwitchProperty, 1);
    material->EnableKeyword(BattleSpriteRenderer::kFadeKeyword);
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

// The amount follows the time and ignores the curve's value: at time 0.25 it is 0.25, or 0.75 with
// fadeReverse.
void FadeColorPlayer::OnApplyMaterial(eng::Material* material, float /*value*/, float time) {
    if (material != nullptr)
        material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty,
                           (settings.fadeReverse ? 1.0f - time : time) * settings.fadeMax);
}

void FadeColorPlayer::OnEndMaterial(eng::Material* material) {
    if (material != nullptr && !settings.fadeReverse)
        material->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    if (targetActor != nullptr)
        if (eng::Material* actor = targetActor->GetMaterial())
            actor->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
}

}  // namespace game
