/*
 * Places the target sprite anew on each tick from its parent's origin or the handed transform,
 * plus the curve values times the offset.
 */
#include "game/battle/effects/LocalOffsetPlayer.h"

#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void LocalOffsetPlayer::OnBeginMaterial(eng::Material* /*material*/) {
    if (settings.offsetRelative && targetSprite != nullptr) {
        const eng::Vector3 at = targetSprite->transform()->localPosition();
        // Overwrites the offset in the settings, so the apply step needs no case for the relative
        // mode.
        settings.offset = {at.x, at.y};
    }
}

void LocalOffsetPlayer::OnApplyTransform(eng::Transform* transform, float /*value*/, float time) {
    if (targetSprite == nullptr)
        return;
    eng::Transform* sprite = targetSprite->transform();
    // Starting from zero each tick keeps the offsets from adding up: an offset of 2 with a curve
    // value of 0.5 gives 1, however many ticks have run.
    sprite->set_localPosition(eng::Vector3::zero());
    if (settings.offsetMode == 1 && transform != nullptr)
        sprite->set_position(transform->position());
    sprite->set_localPosition(sprite->localPosition() +
                              eng::Vector3{settings.offsetCurveX.Evaluate(time) * settings.offset.x,
                                           settings.offsetCurveY.Evaluate(time) * settings.offset.y, 0.0f});
}

void LocalOffsetPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (targetSprite != nullptr)
        targetSprite->transform()->set_localPosition(eng::Vector3::zero());
}

}  // namespace game
