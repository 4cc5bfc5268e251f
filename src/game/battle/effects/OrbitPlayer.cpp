/*
 * Moves the target sprite through a chain of phases timed by frame time, so the curve value and
 * time handed to each apply call play no part. Prepare creates two pivot objects, begin measures
 * the flight and hangs the outer pivot on the handed transform, and apply then flies, spins,
 * settles and flies home with one timer that the next phase takes over from zero. The inner pivot
 * joins the outer one where the sprite arrived, so turning the outer carries it round. The end
 * destroys both, whatever phase was reached.
 */
#include "game/battle/effects/OrbitPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/PathMoverRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {
namespace {

constexpr float kShortestOrbitFlight = 0.1f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kOrbitPivotTilt = 60.0f;
constexpr float kOrbitInFront = 0.1f;

// Clears the reference as well as destroying the object, so a second call, or one before a pivot
// exists, does nothing.
void DestroyOrbitPivot(eng::Ref<eng::GameObject>& pivot) {
    if (pivot != nullptr)
        eng::Object::Destroy(pivot.get());
    pivot = nullptr;
}

}  // namespace

void OrbitPlayer::OnPrepare() {
    timer_ = 0.0f;
    phase_ = kFlyIn;
    wentBelow_ = false;
    // Pivots left by an earlier run go first, so preparing twice still leaves one pair.
    DestroyOrbitPivot(outer_);
    DestroyOrbitPivot(inner_);
    outer_ = eng::GameObject::Create("orbit_outer");
    inner_ = eng::GameObject::Create("orbit_inner");
}

// A duration of zero or less becomes 0.1 s, which keeps the divisions by this time in both flights
// defined.
float OrbitPlayer::FlyTime() const {
    return settings.orbitDuration > 0.0f ? settings.orbitDuration : kShortestOrbitFlight;
}

void OrbitPlayer::OnBeginTransform(eng::Transform* transform) {
    handed_ = transform;
    if (targetSprite == nullptr || transform == nullptr || outer_ == nullptr)
        return;
    start_ = targetSprite->transform()->position();
    end_ = transform->position() +
           BattleEffectLookup::GetAnchorPoint(*transform, settings.orbitAnchorCode, mirrored) -
           PathMoverRules::HandedOrTargetDrop(transform, targetSprite);
    // When the start is higher than the end, the height comes from a separate falling curve, which
    // PathPoint negates as it reads it.
    falling_ = start_.y > end_.y;
    if (falling_)
        fallingY_ = PathMoverRules::FallingCurve(settings.orbitCurveY);
    // The outer pivot sits on the handed sprite's extents, just in front of it, tilted back.
    eng::Transform* outer = outer_->transform();
    outer->SetParent(transform, false);
    const auto* handedSprite = transform->gameObject()->GetComponentInChildren<BattleSpriteRenderer>(true);
    const eng::Vector3 extents =
        handedSprite != nullptr ? handedSprite->GetSpriteBounds().extents() : eng::Vector3::zero();
    outer->set_localPosition({0.0f, extents.y, -kOrbitInFront});
    outer->set_localRotation(eng::Quaternion::Euler(kOrbitPivotTilt, 0.0f, 0.0f));
}

eng::Vector3 OrbitPlayer::PathPoint(float t) const {
    const float y = falling_ ? -fallingY_.Evaluate(t) : settings.orbitCurveY.Evaluate(t);
    return {PathMoverRules::Between(settings.orbitCurveX.Evaluate(t), start_.x, end_.x),
            PathMoverRules::Between(y, start_.y, end_.y), 0.0f};
}

void OrbitPlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float /*time*/) {
    if (targetSprite == nullptr || outer_ == nullptr || inner_ == nullptr || handed_ == nullptr)
        return;
    eng::Transform* moved = targetSprite->transform();
    const float frame = eng::Time::deltaTime();
    timer_ += frame;
    switch (phase_) {
        case kFlyIn: {
            const float t = timer_ / FlyTime();
            // The cap keeps a long frame from overshooting: a timer of 0.13 s in a 0.1 s flight
            // gives 1.3, and the sprite is placed at 1.
            moved->set_position(PathPoint(std::min(t, 1.0f)));
            if (t >= 1.0f) {
                // The inner pivot takes the sprite's world position while it has no parent and
                // keeps it when hung on the outer one, so the spin starts without a jump.
                inner_->transform()->SetParent(nullptr, false);
                inner_->transform()->set_position(moved->position());
                inner_->transform()->SetParent(outer_->transform(), true);
                inner_->transform()->set_localRotation(eng::Quaternion::identity());
                phase_ = kSpin;
                timer_ = 0.0f;
            }
            break;
        }
        case kSpin: {
            eng::Transform* outer = outer_->transform();
            // Multiplying on the right turns the pivot about its own tilted z axis; an orbitSpeed
            // of 2 in a 0.05 s frame gives 36 degrees.
            outer->set_localRotation(
                outer->localRotation() *
                eng::Quaternion::AngleAxis(settings.orbitSpeed * 360.0f * frame, {0.0f, 0.0f, 1.0f}));
            moved->set_position(inner_->transform()->position());
            // Round once it has dipped below the unit it circles and come up again.
            const eng::Transform* around = outer->parent();
            const bool below = around != nullptr && moved->position().y < around->position().y;
            // The latch is needed because the sprite can start above the unit; without it the
            // first such frame would end the spin.
            wentBelow_ = wentBelow_ || below;
            if (around != nullptr && wentBelow_ && !below) {
                saved_ = moved->position();
                phase_ = kSettle;
                timer_ = 0.0f;
            }
            break;
        }
        case kSettle: {
            // Back from where the spin let it go onto the end point, so that the flight home starts there.
            const float u = std::clamp(timer_ / kSettleSeconds, 0.0f, 1.0f);
            moved->set_position(saved_ + (end_ - saved_) * u);
            if (u >= 1.0f) {
                phase_ = kFlyBack;
                timer_ = 0.0f;
            }
            break;
        }
        case kFlyBack: {
            // Runs the path parameter from 1 down to 0, so the same curves lead back to the start.
            const float t = 1.0f - timer_ / FlyTime();
            moved->set_position(PathPoint(std::max(t, 0.0f)));
            if (t <= 0.0f)
                phase_ = kIdle;
            break;
        }
        default:
            break;
    }
}

void OrbitPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (targetSprite != nullptr) {
        targetSprite->transform()->set_localPosition(eng::Vector3::zero());
        targetSprite->transform()->set_localScale(eng::Vector3::one());
    }
    DestroyOrbitPivot(inner_);
    DestroyOrbitPivot(outer_);
    phase_ = kIdle;
}

}  // namespace game
