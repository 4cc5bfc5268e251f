/*
 * Pushes a sprite or an object along z by a fixed step per tick, with the target kind choosing
 * which. The steps add up on the transform itself, so the end step has to undo them.
 */
#include "game/battle/effects/DepthOffsetPlayer.h"

#include "engine/core/Transform.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

namespace {

constexpr std::int32_t kDepthObjectTarget = 2;

void AddDepth(eng::Transform* transform, float depth) {
    eng::Vector3 at = transform->localPosition();
    // Added to the current depth: three ticks with an offset of 0.5 move it by 1.5.
    at.z += depth;
    transform->set_localPosition(at);
}

}  // namespace

void DepthOffsetPlayer::OnBeginTransform(eng::Transform* transform) {
    if (transform != nullptr)
        savedZ_ = transform->localPosition().z;
}

void DepthOffsetPlayer::OnApplyTransform(eng::Transform* transform, float /*value*/, float /*time*/) {
    if (settings.targetKind != kDepthObjectTarget) {
        if (targetSprite != nullptr)
            AddDepth(targetSprite->transform(), settings.depthOffset);
    } else if (transform != nullptr) {
        AddDepth(transform, settings.depthOffset);
    }
}

void DepthOffsetPlayer::OnEndTransform(eng::Transform* transform) {
    if (settings.targetKind != kDepthObjectTarget) {
        if (targetSprite != nullptr)
            targetSprite->transform()->set_localPosition(eng::Vector3::zero());
    } else if (transform != nullptr) {
        eng::Vector3 at = transform->localPosition();
        // Only the depth is put back, so x and y changes made meanwhile survive.
        at.z = savedZ_;
        transform->set_localPosition(at);
    }
}

}  // namespace game
