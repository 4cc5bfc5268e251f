/*
 * Shifts the parent of a transform by curves and puts it back: begin records the parent and its
 * start, apply places it relative to that start, and the end restores it.
 */
#include "game/battle/effects/ParentOffsetPlayer.h"

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MathUtil.h"

namespace game {

void ParentOffsetPlayer::Place(const eng::Vector3& position) {
    if (settings.offsetLocal)
        parent_->set_localPosition(position);
    else
        parent_->set_position(position);
}

void ParentOffsetPlayer::OnBeginTransform(eng::Transform* transform) {
    // Mode 1, or a missing target sprite, takes the handed transform instead of the sprite's.
    eng::Transform* moved =
        settings.offsetMode == 1 || targetSprite == nullptr ? transform : targetSprite->transform();
    if (moved == nullptr || moved->parent() == nullptr)
        throw eng::NullReferenceException("ParentOffsetPlayer: the target has no parent to move");
    parent_ = moved->parent();
    start_ = settings.offsetLocal ? parent_->localPosition() : parent_->position();
}

void ParentOffsetPlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float time) {
    if (parent_ == nullptr)
        return;
    // The offset is added to the start: from x 2 with an offsetEnd.x of 3, a curve value of 0.5
    // gives 3.5.
    const float x = MathUtil::Remap(settings.offsetCurveX.Evaluate(time), 0.0f, 1.0f, start_.x,
                                    start_.x + settings.offsetEnd.x);
    const float y = MathUtil::Remap(settings.offsetCurveY.Evaluate(time), 0.0f, 1.0f, start_.y,
                                    start_.y + settings.offsetEnd.y);
    Place({x, y, 0.0f});
}

// Without a recorded parent there is nothing to restore.
void ParentOffsetPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (parent_ != nullptr)
        Place(start_);
}

}  // namespace game
