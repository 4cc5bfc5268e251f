/*
 * Moves the settings' object through camera-relative coordinates, from curves read at the track's
 * time. OnPrepare stores the object's start as a distance from its camera's anchor, and each apply
 * tick interpolates from there and adds the anchor back. OnPrepare therefore has to run before the
 * first tick, which reads start_.
 */
#include "game/battle/effects/CameraOffsetMovePlayer.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

eng::GameObject& CameraOffsetMovePlayer::Moved() const {
    // Preparing and ticking both fetch the object here, so a track without one throws a named
    // error instead of dereferencing null.
    if (settings.offsetObject == nullptr)
        throw eng::NullReferenceException("CameraOffsetMovePlayer: the track names no object to move");
    return *settings.offsetObject;
}

void CameraOffsetMovePlayer::OnPrepare() {
    eng::GameObject& moved = Moved();
    start_ = moved.transform()->position() -
             BattleEffectLookup::GetCameraAnchor(BattleEffectLookup::GetLayoutCode(moved));
}

void CameraOffsetMovePlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float time) {
    eng::GameObject& moved = Moved();
    const eng::Vector2 from{start_.x, start_.y};
    const float tx = settings.offsetCurveX.Evaluate(time);
    const float ty = settings.offsetCurveY.Evaluate(time);
    const eng::Vector2 point =
        settings.offsetLocal
            ? EffectShaderFeatures::LerpPointRelative(moved, from, settings.offset, tx, ty, mirrored)
            : EffectShaderFeatures::LerpPoint(moved, from, settings.offset, tx, ty, mirrored);
    const eng::Vector3 anchor = BattleEffectLookup::GetCameraAnchor(BattleEffectLookup::GetLayoutCode(moved));
    // The depth is set to 0 on every tick, so the start's z has no influence on the path.
    moved.transform()->set_position({anchor.x + point.x, anchor.y + point.y, 0.0f});
}

void CameraOffsetMovePlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (targetSprite != nullptr)
        targetSprite->transform()->set_localPosition(eng::Vector3::zero());
}

}  // namespace game
