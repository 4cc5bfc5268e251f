/*
 * Works out a start and an end when the window begins and moves the handed transform between them
 * on each tick. Both points are fixed at the begin, so a source that moves later does not bend the
 * path, and the begin hook must run before the apply hook.
 */
#include "game/battle/effects/MoveToPointPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/PathMoverRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

// Modes 0 and 4 the target sprite, 1 the handed transform, 2 the fixed point, 3 the target's parent.
eng::Vector3 MoveToPointPlayer::Source(std::int32_t mode, const eng::Transform* handed,
                                       eng::Vector2 fixed) const {
    const eng::Transform* own = targetSprite != nullptr ? targetSprite->transform() : nullptr;
    switch (mode) {
        case 0:
        case 4:
            return own != nullptr ? own->position() : eng::Vector3::zero();
        case 1:
            // Mode 1 needs a handed transform; the caller has already returned without one.
            return handed->position();
        case 2:
            return {fixed.x, fixed.y, 0.0f};
        case 3:
            return own != nullptr && own->parent() != nullptr ? own->parent()->position()
                                                              : eng::Vector3::zero();
        default:
            return eng::Vector3::zero();
    }
}

void MoveToPointPlayer::OnBeginTransform(eng::Transform* transform) {
    if (transform == nullptr)
        return;
    // Only x is mirrored: an offset of (2, 1) becomes (-2, 1).
    const auto offset = [this](eng::Vector2 by) { return eng::Vector3{mirrored ? -by.x : by.x, by.y, 0.0f}; };
    start_ =
        Source(settings.pointStartMode, transform, settings.pointStart) + offset(settings.pointStartOffset);
    // At the end, mode 4 is the handed transform as mode 1 is.
    const std::int32_t endMode = settings.pointEndMode == 4 ? 1 : settings.pointEndMode;
    end_ = Source(endMode, transform, settings.pointEnd) + offset(settings.pointEndOffset);
    const std::int32_t code = settings.pointEndAnchorCode;
    // Chooses the anchor by the same source as the end point: the target sprite's for modes 0 and
    // 3, the handed transform's for 1 and 4. A fixed point gets none.
    switch (settings.pointEndMode) {
        case 0:
        case 3:
            if (targetSprite != nullptr)
                end_ = end_ + BattleEffectLookup::GetAnchorOffset(*targetSprite, code, mirrored);
            break;
        case 1:
        case 4:
            end_ = end_ + BattleEffectLookup::GetAnchorPoint(*transform, code, mirrored);
            break;
        default:
            break;
    }
    // Applies to every end mode, the fixed point included. Without a battle sprite below the
    // transform the end stays as it is.
    if (const auto* under = transform->gameObject()->GetComponentInChildren<BattleSpriteRenderer>(true))
        end_ = end_ - PathMoverRules::Drop(*under);
    // Set once here; the ticks change only the position.
    if (settings.pointSetScale)
        transform->set_localScale(settings.pointScale);
}

void MoveToPointPlayer::OnApplyTransform(eng::Transform* transform, float /*value*/, float time) {
    if (transform == nullptr)
        return;
    transform->set_position({PathMoverRules::Between(settings.pointCurveX.Evaluate(time), start_.x, end_.x),
                             PathMoverRules::Between(settings.pointCurveY.Evaluate(time), start_.y, end_.y),
                             0.0f});
}

// Resets to the parent's origin and scale 1 rather than to earlier values, even if no scale was
// set at the begin.
void MoveToPointPlayer::OnEndTransform(eng::Transform* transform) {
    if (transform == nullptr)
        return;
    transform->set_localPosition(eng::Vector3::zero());
    transform->set_localScale({1.0f, 1.0f, 1.0f});
}

}  // namespace game
