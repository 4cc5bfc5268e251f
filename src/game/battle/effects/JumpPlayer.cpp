/*
 * Moves the target sprite to a landing point beside the handed unit and, when asked, back to its
 * parent. OnPrepare resets the timers and draws a provisional mode, and OnBeginTransform settles
 * that mode and sets up either a curve path or a pair of pivots. From then on OnApplyTransform
 * advances its own timers by the frame time, through the outward flight, the wait and the return.
 * The done flag, the shared sprite and the count in EffectShaderFeatures carry state between
 * players, so what one track does can change the mode and turn of another.
 */
#include "game/battle/effects/JumpPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/effects/PathMoverRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {
namespace {

// Stands in for a zero or negative flight time, because the timers are divided by these times to
// get the progress.
constexpr float kShortestJump = 0.1f;
constexpr float kJumpPivotTilt = 60.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kDegrees = 57.29578f;

// Takes the reference itself so that it can be cleared: Hop tests for null, and a second call on
// the same pivot then does nothing.
void DestroyJumpPivot(eng::Ref<eng::GameObject>& pivot) {
    if (pivot != nullptr)
        eng::Object::Destroy(pivot.get());
    pivot = nullptr;
}

// The angle from a to b about the forward axis, in degrees (positive counter-clockwise).
float SignedAngleAboutForward(const eng::Vector3& a, const eng::Vector3& b) {
    // The cross product over the dot product gives the sign as well as the size: from (1, 0) to
    // (0, 1) they are 1 and 0, so the result is 90; the other way round it is -90.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kDegrees;
}

float Distance(const eng::Vector3& a, const eng::Vector3& b) {
    const eng::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void JumpPlayer::OnPrepare() {
    start_ = eng::Vector3::zero();
    end_ = eng::Vector3::zero();
    jumpTimer_ = 0.0f;
    returnTimer_ = 0.0f;
    waitTimer_ = 0.0f;
    hopFlag_ = false;
    // Kept apart from the settings, which a replaced anchor copies anew.
    returnTime_ = settings.jumpDurationA > 0.0f ? settings.jumpDurationA : kShortestJump;
    outwardTime_ = settings.jumpDurationB > 0.0f ? settings.jumpDurationB : kShortestJump;
    // An even draw proposes a hop and an odd one a jump. This is only a proposal: DecideMode may
    // replace it, but keeps it where none of its cases applies or the handed transform has no
    // battle sprite.
    mode_ = eng::Random::Range(0, 10) % 2 == 0 ? kHop : kJump;
    jumpBack_ = flagB;
    EffectShaderFeatures::CountJumpStarted();
}

eng::Vector3 JumpPlayer::LandingPoint() const {
    if (handedSprite_ == nullptr)
        return handed_ != nullptr ? handed_->position() : eng::Vector3::zero();
    // The pivot is taken as the middle of the sprite: at x 5 and 2 wide, the landing is at x 6, or
    // at x 4 when mirrored.
    const float hw = handedSprite_->GetSpriteBounds().size.x / 2.0f;
    return handedSprite_->transform()->position() + eng::Vector3{mirrored ? -hw : hw, 0.0f, 0.0f};
}

// Reads the sprite's present position as the start, so it must run before anything moves the
// sprite. The way back always gets its falling curve, while the way out gets one only if the start
// lies above the end, the one case in which PathPoint reads it.
void JumpPlayer::SetUpPath(const eng::AnimationCurve& curveY, bool returning) {
    start_ = targetSprite->transform()->position();
    end_ = LandingPoint() - PathMoverRules::HandedOrTargetDrop(handed_, targetSprite);
    if (returning)
        fallingBack_ = PathMoverRules::FallingCurve(curveY);
    else if (start_.y > end_.y)
        fallingOut_ = PathMoverRules::FallingCurve(curveY);
}

// Distances are taken to the landing point, not to the unit's middle. Half the handed sprite's
// width decides whether the target is apart from it, half its height whether it is level. For a
// sprite 2 wide and 3 high, dx 1 is already apart and dy 1.4 is still level.
void JumpPlayer::DecideMode() {
    if (handedSprite_ == nullptr)
        return;
    const eng::Vector3 target = targetSprite->transform()->position();
    const eng::Vector3 landing = LandingPoint();
    const eng::Vector3 size = handedSprite_->GetSpriteBounds().size;
    const float hw = size.x / 2.0f;
    const float hh = size.y / 2.0f;
    const float targetWidth = targetSprite->GetSpriteBounds().size.x;
    const float dx = std::fabs(target.x - landing.x);
    const float dy = std::fabs(target.y - landing.y);
    const bool apart = dx >= hw;
    const bool level = dy < hh;
    // Set for a target above the landing even if the mode ends up as a jump; only Hop reads it.
    if (!level && target.y > landing.y)
        hopFlag_ = true;
    if (apart && !level) {
        mode_ = kJump;
    } else if (apart && level) {
        // A drawn jump is dropped for standing when the landing is to the right and near, and the
        // count of started jumps is even. With a half width of 1 and a target 1 wide, near means
        // dx below 4. Otherwise the drawn mode stays.
        if (landing.x > target.x && dx < (hw + targetWidth) * 2.0f && mode_ == kJump &&
            EffectShaderFeatures::StartedJumps() % 2 == 0)
            mode_ = kStand;
    } else if (level) {
        if (eng::Random::Range(0, 2) == 1) {
            mode_ = kHop;
            hopFlag_ = true;
        } else {
            mode_ = kStand;
        }
    }
}

// Builds an outer pivot above the handed unit, tilted by 60 degrees, with an inner one under it at
// the sprite's place. Turning the outer pivot swings the inner one round the unit, and Hop copies
// the inner position to the sprite. Pivots left from an earlier begin are destroyed first.
void JumpPlayer::SetUpHop() {
    hopPoint_ = LandingPoint();
    DestroyJumpPivot(outer_);
    DestroyJumpPivot(inner_);
    outer_ = eng::GameObject::Create("jump_outer");
    inner_ = eng::GameObject::Create("jump_inner");
    eng::Transform* outer = outer_->transform();
    outer->SetParent(handed_, false);
    outer->set_localPosition(eng::Vector3::zero());
    outer->set_localRotation(outer->localRotation() *
                             eng::Quaternion::AngleAxis(kJumpPivotTilt, {1.0f, 0.0f, 0.0f}));
    outer->set_localPosition({0.0f, targetSprite->GetSpriteBounds().size.y, 0.0f});
    const eng::Vector3 target = targetSprite->transform()->position();
    // The world position is set before parenting, and the parenting keeps it, so the hop starts
    // exactly where the sprite stands in spite of the tilt.
    inner_->transform()->set_position(target);
    inner_->transform()->SetParent(outer, true);
    hopDistance_ = Distance(hopPoint_, inner_->transform()->position());
    // Both directions are seen from the outer pivot; Hop takes the angle between them to shorten
    // its turn.
    toHop_ = hopPoint_ - outer->position();
    toTarget_ = target - outer->position();
}

void JumpPlayer::OnBeginTransform(eng::Transform* transform) {
    handed_ = transform;
    if (targetSprite == nullptr || transform == nullptr)
        return;
    handedSprite_ = transform->gameObject()->GetComponent<BattleSpriteRenderer>();
    // With the shared done flag set, the drawn mode is ignored and the sprite jumps along the A
    // curves.
    if (EffectShaderFeatures::IsJumpDone()) {
        SetUpPath(settings.jumpCurveAY, false);
        mode_ = kJump;
    } else {
        DecideMode();
        if (mode_ == kJump)
            SetUpPath(settings.jumpCurveBY, false);
        else if (mode_ == kHop)
            SetUpHop();
    }
    // Runs after the outward set-up and needs the sprite still unmoved: it takes the same start
    // and end again and adds the falling curve for the way back. It applies to a hop or a stand as
    // well, since those return along this path too.
    if (jumpBack_)
        SetUpPath(settings.jumpCurveAY, true);
}

// Progress 0 is start_ and 1 is end_. On a descending path the height comes from the falling
// curve, whose value is negated before use; x always uses the plain curve.
eng::Vector3 JumpPlayer::PathPoint(float u, const eng::AnimationCurve& x,
                                   const eng::AnimationCurve& y) const {
    float height = 0.0f;
    if (start_.y > end_.y)
        height =
            PathMoverRules::Between(-(jumpBack_ ? fallingBack_ : fallingOut_).Evaluate(u), start_.y, end_.y);
    else
        height = PathMoverRules::Between(y.Evaluate(u), start_.y, end_.y);
    return {PathMoverRules::Between(x.Evaluate(u), start_.x, end_.x), height, 0.0f};
}

void JumpPlayer::Hop(float t, float frame) {
    if (outer_ == nullptr || inner_ == nullptr)
        return;
    float turn = kFullTurn;
    // With the hop flag set and the handed sprite being the shared one, the inner pivot is not
    // drawn in, so the sprite circles at a constant radius. An even count of started jumps then
    // takes the angle between target and landing off the full turn: 90 degrees apart leaves 270.
    if (handedSprite_ != nullptr && EffectShaderFeatures::GetShared() == handedSprite_ && hopFlag_) {
        if (EffectShaderFeatures::StartedJumps() % 2 == 0)
            turn = kFullTurn - std::fabs(SignedAngleAboutForward(toTarget_, toHop_));
    } else {
        eng::Transform* inner = inner_->transform();
        const eng::Vector3 toward = hopPoint_ - inner->position();
        const float left = Distance(hopPoint_, inner->position());
        // The pull towards the landing weakens as t grows: at t 0.5, with a distance of 3 and a
        // frame of 0.02 s, the step is 0.06. The floor at 0 stops a t above 1 from pushing the
        // pivot away, and the test below snaps to the point rather than overshoot or divide by
        // zero.
        const float step = std::max(0.0f, (1.0f - t) * hopDistance_ * frame * 2.0f);
        inner->set_position(left <= step || left <= 0.0f ? hopPoint_
                                                         : inner->position() + toward * (step / left));
    }
    eng::Transform* outer = outer_->transform();
    // Multiplying on the right turns about the pivot's own tilted axis. An outward time of 0.5 s
    // and a frame of 0.02 s turn it by 14.4 degrees of the full 360.
    outer->set_localRotation(outer->localRotation() *
                             eng::Quaternion::AngleAxis(turn * frame / outwardTime_, {0.0f, 0.0f, 1.0f}));
    targetSprite->transform()->set_position(inner_->transform()->position());
}

void JumpPlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float /*time*/) {
    if (targetSprite == nullptr || handed_ == nullptr)
        return;
    eng::Transform* moved = targetSprite->transform();
    const float frame = eng::Time::deltaTime();
    jumpTimer_ += frame;
    const float t = jumpTimer_ / outwardTime_;
    if (mode_ == kJump) {
        if (EffectShaderFeatures::IsJumpDone())
            moved->set_position(
                PathPoint(jumpTimer_ / returnTime_, settings.jumpCurveAX, settings.jumpCurveAY));
        else
            moved->set_position(PathPoint(t, settings.jumpCurveBX, settings.jumpCurveBY));
    } else if (mode_ == kHop) {
        Hop(t, frame);
    }
    // Repeats on each frame of the wait. Standing stops the outward movement, and end_ becomes the
    // place where the sprite really is, so the return leaves from there. With a wait of 0.1 s and
    // frames of 0.04 s, the third frame brings the timer to 0.12 and the return below starts in
    // that same frame.
    if (t >= 1.0f && waitTimer_ <= settings.jumpWait) {
        mode_ = kStand;
        waitTimer_ += frame;
        EffectShaderFeatures::SetJumpDone(false);
        EffectShaderFeatures::SetShared(handedSprite_);
        end_ = moved->position();
    }
    if (jumpBack_ && waitTimer_ >= settings.jumpWait) {
        // Read anew each frame, so the sprite comes home to a parent that has moved. The path is
        // run backwards: 0.1 s into a return of 0.4 s the progress is 0.75.
        start_ = moved->parent() != nullptr ? moved->parent()->position() : eng::Vector3::zero();
        returnTimer_ += frame;
        // Not clamped below 0: a late frame runs past the start.
        moved->set_position(
            PathPoint(1.0f - returnTimer_ / returnTime_, settings.jumpCurveAX, settings.jumpCurveAY));
    }
}

// Without the jump back, the sprite stays where it landed and the shared state is left alone; the
// pivots go in both cases.
void JumpPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (jumpBack_ && targetSprite != nullptr) {
        targetSprite->transform()->set_localPosition(eng::Vector3::zero());
        targetSprite->transform()->set_localScale(eng::Vector3::one());
        EffectShaderFeatures::MarkJumpDone();
    }
    DestroyJumpPivot(inner_);
    DestroyJumpPivot(outer_);
}

}  // namespace game
