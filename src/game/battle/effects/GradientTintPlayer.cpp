/*
 * Colours the target materials along a gradient with the fade keyword off. The begin hook keeps
 * each material's tint in savedTint_, the apply hook writes colour, amount and gradient mode at
 * every call, and the end hook restores the tint and sets the other values to zero. For one
 * particular command the sprites also store their tint and fade themselves.
 */
#include "game/battle/effects/GradientTintPlayer.h"

#include "engine/render/Material.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"

namespace game {

// The single target sprite decides; without one, the first of the list does. With no sprite at all
// the answer is false, and the amount follows the curve.
bool GradientTintPlayer::HalfMode() const {
    if (context == nullptr || (settings.targetKind != 0 && settings.targetKind != 3))
        return false;
    const BattleSpriteRenderer* main =
        targetSprite != nullptr ? targetSprite : (targetSprites.empty() ? nullptr : targetSprites.front());
    return main != nullptr && !main->raised;
}

// Has to run before the first OnApplyMaterial, which overwrites the tint and fade read here. The
// sprite must not be null once the command matches.
void GradientTintPlayer::OnBeginSprite(BattleSpriteRenderer* sprite) {
    const BattleAction* current = BattleManager::Instance().FindCurrentAction();
    const MasterRecord* command = current != nullptr ? current->GetFirstCommand() : nullptr;
    if (command == nullptr || command->GetInt(0) != kSavingCommandId)
        return;
    eng::Material* material = sprite->GetMaterial();
    if (material == nullptr)
        return;
    sprite->SaveProperty(kSavedTintKey, BattleSpriteRenderer::kTintColorProperty,
                         material->GetColor(BattleSpriteRenderer::kTintColorProperty));
    sprite->SaveProperty(kSavedTintKey, BattleSpriteRenderer::kFadeSwitchProperty,
                         material->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty));
}

void GradientTintPlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetInt(BattleSpriteRenderer::kBlendSwitchProperty, 0);
    material->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    savedTint_[material] = material->GetColor(BattleSpriteRenderer::kTintColorProperty);
    material->SetFloat(EffectShaderFeatures::kGradientModeProperty, settings.gradientHalfMode ? 1.0f : 0.0f);
}

void GradientTintPlayer::OnApplyMaterial(eng::Material* material, float value, float time) {
    if (material == nullptr)
        return;
    // The gradient's colour goes in unchanged, alpha included, not premultiplied.
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, settings.gradient.Evaluate(time));
    // Asked anew at each call, so a main sprite that is raised during the window changes from the
    // fixed 0.5 to the curve's value.
    material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, HalfMode() ? 0.5f : value);
    material->SetFloat(EffectShaderFeatures::kGradientModeProperty, settings.gradientHalfMode ? 1.0f : 0.0f);
}

void GradientTintPlayer::OnEndMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    // The entry stays in the map after the end; the next begin for the same material overwrites
    // it.
    const auto saved = savedTint_.find(material);
    if (saved != savedTint_.end())
        material->SetColor(BattleSpriteRenderer::kTintColorProperty, saved->second);
    material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
    material->SetInt(BattleSpriteRenderer::kBlendSwitchProperty, 0);
    material->SetFloat(EffectShaderFeatures::kGradientModeProperty, 0.0f);
}

}  // namespace game
