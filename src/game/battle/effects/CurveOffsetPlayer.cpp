/*
 * Slides the target sprite between two points, with x and y eased by separate curves. The begin
 * step fixes the start point, each tick computes the position afresh from it, and the end step
 * zeroes the sprite's local position. Without a target sprite all three steps do nothing.
 */
#include "game/battle/effects/CurveOffsetPlayer.h"

#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MathUtil.h"

namespace game {

void CurveOffsetPlayer::OnBeginTransform(eng::Transform* transform) {
    if (targetSprite == nullptr)
        return;
    const std::int32_t mode = settings.offsetMode;
    if (settings.offsetRelative) {
        if (mode == 0)
            start_ = eng::Vector3::zero();
        else if (mode == 1)
            start_ = targetSprite->transform()->position();
        return;
    }
    // An origin mode other than 0 or 1 selects no source, so start_ keeps its earlier value.
    const eng::Transform* from = mode == 0 ? targetSprite->transform() : mode == 1 ? transform : nullptr;
    if (from != nullptr)
        start_ = settings.offsetLocal ? from->localPosition() : from->position();
}

void CurveOffsetPlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float time) {
    if (targetSprite == nullptr)
        return;
    // A relative, mirrored track with offset x 3 ends at -3, so from a start of 0 a curve value of
    // 0.5 puts the sprite at -1.5.
    const float endX = settings.offsetRelative && mirrored ? -settings.offset.x : settings.offset.x;
    const eng::Vector3 at{
        MathUtil::Remap(settings.offsetCurveX.Evaluate(time), 0.0f, 1.0f, start_.x, endX),
        MathUtil::Remap(settings.offsetCurveY.Evaluate(time), 0.0f, 1.0f, start_.y, settings.offset.y), 0.0f};
    if (settings.offsetLocal)
        targetSprite->transform()->set_localPosition(at);
    else
        targetSprite->transform()->set_position(at);
}

void CurveOffsetPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (targetSprite != nullptr)
        targetSprite->transform()->set_localPosition(eng::Vector3::zero());
}

}  // namespace game
