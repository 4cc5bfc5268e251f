/*
 * Moves a separate object, not the unit, between two points that are worked out afresh on every
 * call. All hooks lead to Move: the prepare and begin hooks set the object at time 0 and the apply
 * hook carries it on. As nothing is stored between calls, the path follows a sprite or handed
 * transform that moves during the window.
 */
#include "game/battle/effects/MoveObjectPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/PathMoverRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {
namespace {

// The layout code whose objects mirror by their scale: their offsets are not mirrored.
constexpr std::int32_t kMoveScaleMirroredLayout = 4;

}  // namespace

void MoveObjectPlayer::OnPrepare() {
    // No transform has been handed over yet, so the target sprite's own stands in for the end.
    Move(targetSprite != nullptr ? targetSprite->transform() : nullptr, 0.0f);
}

void MoveObjectPlayer::OnBeginMaterial(eng::Material* /*material*/) {
    Move(targetSprite != nullptr ? targetSprite->transform() : nullptr, 0.0f);
}

void MoveObjectPlayer::OnApplyTransform(eng::Transform* transform, float /*value*/, float time) {
    Move(transform, time);
}

void MoveObjectPlayer::Move(const eng::Transform* handed, float time) {
    eng::GameObject* object = settings.moveObject.get();
    if (object == nullptr) {
        eng::Debug::LogWarning("MoveObjectPlayer: the track names no object to move");
        return;
    }
    const std::int32_t layout = BattleEffectLookup::GetLayoutCode(*object);
    // Mode 0 without a target sprite falls back to the fixed start point, as the end does without
    // a handed transform.
    eng::Vector3 start = settings.moveStartMode == 0 && targetSprite != nullptr
                             ? targetSprite->transform()->position()
                             : eng::Vector3{settings.moveStartPoint.x, settings.moveStartPoint.y, 0.0f};
    eng::Vector3 end = settings.moveEndMode == 0 && handed != nullptr
                           ? handed->position()
                           : eng::Vector3{settings.moveEndPoint.x, settings.moveEndPoint.y, 0.0f};
    // A mirrored x offset of 1.5 becomes -1.5, except in layout 4, where the object's scale
    // already does the mirroring.
    const bool flip = mirrored && layout != kMoveScaleMirroredLayout;
    start = start + eng::Vector3{flip ? -settings.moveStartOffset.x : settings.moveStartOffset.x,
                                 settings.moveStartOffset.y, 0.0f};
    end = end + eng::Vector3{flip ? -settings.moveEndOffset.x : settings.moveEndOffset.x,
                             settings.moveEndOffset.y, 0.0f};
    if (settings.moveStartMode == 0) {
        if (targetSprite != nullptr)
            start = start + BattleEffectLookup::GetAnchorOffset(*targetSprite, settings.moveStartAnchorCode,
                                                                mirrored);
        if (handed != nullptr)
            end = end + BattleEffectLookup::GetAnchorPoint(*handed, settings.moveEndAnchorCode, mirrored);
    }
    // The same shift goes on both ends, so it moves the line without changing its direction.
    const eng::Vector3 camera = BattleEffectLookup::GetCameraAnchor(layout);
    start = start + camera;
    end = end + camera;
    object->transform()->set_position(
        {PathMoverRules::Between(settings.moveCurveX.Evaluate(time), start.x, end.x),
         PathMoverRules::Between(settings.moveCurveY.Evaluate(time), start.y, end.y), 0.0f});
    // Uses the straight line between the ends, not the curves' last slope. It is set again on each
    // call from time 1 on, so it keeps up with ends that move.
    if (time >= 1.0f && settings.moveFaceEnd) {
        // Mirrored by its scale, the object faces back along the line.
        const bool backwards = mirrored && layout == kMoveScaleMirroredLayout;
        const eng::Vector3 angle = backwards ? BattleEffectLookup::GetFacingAngle(start, end)
                                             : BattleEffectLookup::GetFacingAngle(end, start);
        object->transform()->set_rotation(eng::Quaternion::Euler(angle.x, angle.y, angle.z));
    }
}

}  // namespace game
