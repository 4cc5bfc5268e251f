/*
 * Drives one shader vector through a track: the configured vector at begin, a scaled copy each
 * tick, zeros at end. Each step skips a null material.
 */
#include "game/battle/effects/SpriteVectorPlayer.h"

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

namespace {

constexpr std::int32_t kObjectTarget = 2;

}  // namespace

void SpriteVectorPlayer::OnBeginMaterial(eng::Material* material) {
    if (material != nullptr && settings.targetKind != kObjectTarget)
        material->SetVector(EffectShaderFeatures::kSpriteVectorProperty, settings.spriteVector);
}

void SpriteVectorPlayer::OnApplyMaterial(eng::Material* material, float value, float /*time*/) {
    if (material == nullptr || settings.targetKind == kObjectTarget)
        return;
    // Scales a copy, so the settings keep the full vector and ticks do not compound: a y of 4 at
    // value 0.5 is written as 2 however often it runs. x and w go through unscaled.
    eng::Vector4 scaled = settings.spriteVector;
    scaled.y *= value;
    scaled.z *= value;
    material->SetVector(EffectShaderFeatures::kSpriteVectorProperty, scaled);
}

void SpriteVectorPlayer::OnEndMaterial(eng::Material* material) {
    if (material != nullptr && settings.targetKind != kObjectTarget)
        material->SetVector(EffectShaderFeatures::kSpriteVectorProperty, eng::Vector4{});
}

}  // namespace game
