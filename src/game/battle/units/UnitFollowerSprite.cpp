/*
 * Puts the battle data's sprite on a renderer in Prepare, then moves its own transform after the
 * target on each Update and LateUpdate. Follow does nothing until Prepare has run with both a
 * renderer and a target.
 */
#include "game/battle/units/UnitFollowerSprite.h"

#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/debug/SharedContext.h"

namespace game {

void UnitFollowerSprite::Prepare() {
    if (!renderer)
        return;
    if (target) {
        targetTransform = target->transform();
        active_ = true;
    }
    eng::Sprite* sprite = nullptr;
    if (const RunContext* run = SharedContext::GetCurrent()) {
        const auto& source = run->battle.followerSprite;
        // A group that is unnamed or not loaded leaves the sprite null, and the renderer is then
        // given null.
        if (!source.group.empty() && AssetLoader::HasInstance() &&
            AssetLoader::Instance()->IsLoadedByName(source.group, source.name))
            sprite = AssetLoader::Instance()->GetByName<eng::Sprite>(source.group, source.name);
    }
    renderer->SetSprite(sprite);
    // Without a sprite the quad stays unbuilt, which draws as 0 by 0.
    if (sprite != nullptr)
        renderer->BuildQuad(static_cast<std::int32_t>(sprite->rect().width),
                            static_cast<std::int32_t>(sprite->rect().height));
}

void UnitFollowerSprite::Follow() {
    if (!active_ || !targetTransform || !target)
        return;
    const eng::Vector3 place = targetTransform->position();
    // A target at x 5 with a base offset of 2 puts the follower at x 3.
    offsetX = place.x - target->offsetPair.x;
    offsetY = place.y - target->offsetPair.y;
    depth = transform()->position().z;
    transform()->set_position({offsetX, offsetY, depth});
}

void UnitFollowerSprite::OnDestroy() {
    renderer = nullptr;
    target = nullptr;
    targetTransform = nullptr;
}

}  // namespace game
