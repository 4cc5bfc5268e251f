/*
 * Moves a transform along a curved path between two points worked out from the settings. OnPrepare
 * must come first, because the position it saves serves as a possible start or end point and as
 * the place to return to. OnBeginTransform then fixes both ends for the whole track, so units that
 * move later do not bend the path. Each apply call turns the time into a point and places the
 * object, and derived players reuse these steps through the protected members.
 */
#include "game/battle/effects/ArcMovePlayer.h"

#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/PathMoverRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/system/config/ConfigManager.h"

namespace game {
namespace {

// The arc's end modes that anchor on the handed transform; their depth is kept 5 in front of it.
constexpr std::int32_t kEndOnHanded = 1;
constexpr float kInFront = 5.0f;

// Build variant 6 turns a fixed end point to the other side for the second hand of its paired strike
// (command 131).
constexpr std::int32_t kSideTurningVariant = 6;
constexpr std::int32_t kPairedStrikeCommand = 131;
constexpr std::int32_t kSecondHand = 2;
constexpr std::int32_t kEndAtPoint = 2;

// Applies to end mode 2 only. The action is read again in the last test without a null check of
// its own, because a non-null command implies a non-null action.
bool TurnsFixedEnd(std::int32_t endMode) {
    if (endMode != kEndAtPoint || ConfigManager::GetVariantId() != kSideTurningVariant)
        return false;
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    const MasterRecord* command = action != nullptr ? action->GetFirstCommand() : nullptr;
    return command != nullptr && command->GetId() == kPairedStrikeCommand &&
           action->GetAttackHand() == kSecondHand;
}

eng::Vector3 Flat(eng::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

eng::Vector3 Mirrored(eng::Vector2 offset, bool flip) {
    return {flip ? -offset.x : offset.x, offset.y, 0.0f};
}

}  // namespace

eng::Transform* ArcMovePlayer::MovedBy(eng::Transform* /*handed*/) const {
    return targetSprite != nullptr ? targetSprite->transform() : nullptr;
}

void ArcMovePlayer::OnPrepare() {
    if (targetSprite != nullptr)
        saved_ = targetSprite->transform()->position();
}

// Needs a target sprite, which OnBeginTransform checks beforehand. A missing handed transform or
// parent falls back to the world origin, and a mode without a case, such as 4, leaves only the
// offset on a default vector.
eng::Vector3 ArcMovePlayer::StartPoint(const eng::Transform* handed, bool flip) const {
    eng::Vector3 at;
    switch (settings.arcStartMode) {
        case 0:
            at = targetSprite->transform()->position();
            break;
        case 1:
            at = handed != nullptr ? handed->position() : eng::Vector3::zero();
            break;
        case 2:
            at = Flat(settings.arcStartPoint);
            break;
        case 3:
            at = targetSprite->transform()->parent() != nullptr
                     ? targetSprite->transform()->parent()->position()
                     : eng::Vector3::zero();
            break;
        case 5:
            at = saved_;
            break;
        default:
            break;
    }
    return at + Mirrored(settings.arcStartOffset, flip);
}

// Also needs the target sprite. Modes 1 and 4 share the same point, but only mode 1 gets the
// special depth in Place. The drop is subtracted in every mode, fixed points included.
eng::Vector3 ArcMovePlayer::EndPoint(const eng::Transform* handed, bool flip) const {
    const std::int32_t code = settings.arcAnchorCode;
    const eng::Transform* own = targetSprite->transform();
    eng::Vector3 at;
    switch (settings.arcEndMode) {
        case 0:
            at = own->position() + BattleEffectLookup::GetAnchorOffset(*targetSprite, code, flip);
            break;
        case 1:
        case 4:
            if (handed != nullptr)
                at = handed->position() + BattleEffectLookup::GetAnchorPoint(*handed, code, flip);
            break;
        case 2:
            at = Flat(settings.arcEndPoint);
            break;
        case 3:
            if (own->parent() != nullptr)
                at = own->parent()->position() +
                     BattleEffectLookup::GetAnchorOffset(*targetSprite, code, flip);
            break;
        case 5:
            at = saved_;
            break;
        default:
            break;
    }
    return at + Mirrored(settings.arcEndOffset, flip) -
           PathMoverRules::HandedOrTargetDrop(handed, targetSprite);
}

void ArcMovePlayer::OnBeginTransform(eng::Transform* transform) {
    // Both are stored before the check, so the later hooks test this call's transforms and not
    // those of an earlier track.
    handed_ = transform;
    moved_ = MovedBy(transform);
    if (targetSprite == nullptr || moved_ == nullptr)
        return;
    // The setting inverts the facing: a mirrored player with arcMirrorFlip set is not flipped, and
    // an unmirrored one is.
    const bool flip = mirrored != settings.arcMirrorFlip;
    start_ = StartPoint(transform, flip);
    end_ = EndPoint(transform, flip);
    // Turned before the sprite's extra offset is added, so that offset keeps its sign: an end x of
    // 3 with an extra 0.5 becomes -2.5, not -3.5.
    if (TurnsFixedEnd(settings.arcEndMode))
        end_.x = -end_.x;
    const eng::Vector2 own = targetSprite->GetExtraOffset();
    end_ = end_ + eng::Vector3{own.x, own.y, 0.0f};
    if (settings.arcSetScale)
        moved_->set_localScale(settings.arcScale);
    // A level path is not falling and keeps the normal curve.
    falling_ = !settings.arcNoFall && start_.y > end_.y;
    if (falling_)
        fallingY_ = PathMoverRules::FallingCurve(settings.arcCurveY);
}

float ArcMovePlayer::Lift(float t) const {
    // For a height of 2 at t = 0.25 this gives (0.25 - 0.0625) * 2 * 4 = 1.5.
    return (t - t * t) * settings.arcHeight * 4.0f;
}

eng::Vector3 ArcMovePlayer::ArcPoint(float t) const {
    // The falling curve is read with its sign turned, so this line and the way FallingCurve builds
    // it must change together. The lift uses plain t, so its peak stays at half time whatever the
    // curves do.
    const float y = falling_ ? -fallingY_.Evaluate(t) : settings.arcCurveY.Evaluate(t);
    return {PathMoverRules::Between(settings.arcCurveX.Evaluate(t), start_.x, end_.x),
            PathMoverRules::Between(y, start_.y, end_.y) + Lift(t), 0.0f};
}

void ArcMovePlayer::Place(const eng::Vector3& point) const {
    // x and y are set in world space first and then read back, so that only the depth changes in
    // the second write. Mode 1 writes a local z (an end z of 2 gives -3); the other modes write
    // the end's z in world space.
    moved_->set_position(point);
    if (settings.arcEndMode == kEndOnHanded) {
        const eng::Vector3 local = moved_->localPosition();
        moved_->set_localPosition({local.x, local.y, end_.z - kInFront});
    } else {
        const eng::Vector3 world = moved_->position();
        moved_->set_position({world.x, world.y, end_.z});
    }
}

// Progress comes from time alone; the track's value has no effect on the arc.
void ArcMovePlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float time) {
    if (targetSprite == nullptr || moved_ == nullptr)
        return;
    Place(ArcPoint(time));
}

void ArcMovePlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (targetSprite == nullptr || moved_ == nullptr)
        return;
    moved_->set_position(saved_);
    // The scale becomes one, not what it was before the begin, whether or not arcSetScale was on.
    moved_->set_localScale(eng::Vector3::one());
    const eng::Vector3 local = moved_->localPosition();
    // Replaces the z that came with the saved position: mode 1 stays at its arc depth and the
    // other modes return to local 0.
    moved_->set_localPosition(
        {local.x, local.y, settings.arcEndMode == kEndOnHanded ? end_.z - kInFront : 0.0f});
}

}  // namespace game
