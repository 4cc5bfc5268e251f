/*
 * Points the material of the renderer on parent's object at the texture of the unit sprite's
 * current picture, once as the transform's pass begins. The transform handed in is not used. If
 * the parent, the unit sprite, its picture or the renderer is missing, no texture is set.
 */
#include "game/battle/effects/TextureCopyPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void TextureCopyPlayer::OnBeginTransform(eng::Transform* /*transform*/) {
    if (parent == nullptr || targetSprite == nullptr || targetSprite->GetSprite() == nullptr)
        return;
    auto* renderer = parent->gameObject()->GetComponent<eng::Renderer>();
    if (renderer != nullptr)
        renderer->material()->SetTexture(EffectShaderFeatures::kScrollTextureProperty,
                                         targetSprite->GetSprite()->texture());
}

}  // namespace game
