/*
 * Drives the cell size of a mosaic shader. The begin hook stores each material's larger texture
 * side, which the apply hook uses as its starting size and the end hook writes back, so begin has
 * to run first for a material.
 */
#include "game/battle/effects/MosaicPlayer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MathUtil.h"

namespace game {

void MosaicPlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    // A missing texture, or one that is not a Texture2D, counts as 0 by 0.
    const auto* texture = dynamic_cast<const eng::Texture2D*>(
        material->GetTexture(BattleSpriteRenderer::kSpriteTextureProperty));
    const std::int32_t width = texture != nullptr ? texture->width() : 0;
    const std::int32_t height = texture != nullptr ? texture->height() : 0;
    material->SetInt(EffectShaderFeatures::kMosaicWidthProperty, width);
    material->SetInt(EffectShaderFeatures::kMosaicHeightProperty, height);
    largerSide_[material] = std::max(width, height);
    material->SetInt(EffectShaderFeatures::kMosaicCellProperty, largerSide_[material]);
}

void MosaicPlayer::OnApplyMaterial(eng::Material* material, float value, float /*time*/) {
    if (material == nullptr)
        return;
    const float larger = static_cast<float>(largerSide_[material]);
    // The cast drops the fraction. From a side of 256 to a cell of 16, value 0.5 gives 136.
    material->SetInt(EffectShaderFeatures::kMosaicCellProperty,
                     static_cast<std::int32_t>(MathUtil::Remap(value, 0.0f, 1.0f, larger,
                                                               static_cast<float>(settings.mosaicCell))));
}

void MosaicPlayer::OnEndMaterial(eng::Material* material) {
    if (material != nullptr)
        material->SetInt(EffectShaderFeatures::kMosaicCellProperty, largerSide_[material]);
}

}  // namespace game
