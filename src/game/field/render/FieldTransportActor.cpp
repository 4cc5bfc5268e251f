/*
 * Adjusts the base character's stepping for a transport. ResolveStepTarget decides where a step
 * may end, FollowUpMove then retimes and reports it, and MatchStepTiming can rescale it midway.
 * Controllers feed the shared path list through QueuePoints and DropFirstIfAt.
 */
#include "game/field/render/FieldTransportActor.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldTimingUtil.h"

namespace game {

void FieldTransportActor::Place(const eng::Vector3& position, std::int32_t layer,
                                std::int32_t directionBits) {
    FieldNpcActor::Place(position, layer, directionBits);
    SetAuxValue(kPlacedAuxValue);
}

eng::Vector3 FieldTransportActor::ResolveStepTarget(const eng::Vector3& from, const eng::Vector3& target) {
    const eng::Vector3 resolved = FieldCharacter::ResolveStepTarget(from, target);
    // Only a changed diagonal is refused: (0, 0) to (16, 16) resolved to (16, 0) answers (0, 0). A
    // straight step keeps the character's answer even when it was changed.
    if (resolved == target || target.x == from.x)
        return resolved;
    if (target.y != from.y)
        return from;
    return resolved;
}

void FieldTransportActor::Update() {
    if (updatesSuspended_ != 0)
        return;
    FieldCharacter::Update();
}

void FieldTransportActor::FollowUpMove(const eng::Vector3& target, std::optional<std::int32_t> speedKind) {
    const eng::Vector3 at = transform()->position();
    const eng::Vector2 offset{target.x - at.x, target.y - at.y};
    if (IsStepping()) {
        // Without a provider the step keeps the duration it already has. The started handler runs
        // afterwards, so it sees the final timing.
        if (stepDurationProvider_) {
            stepDuration_ = stepDurationProvider_(offset, speedKind);
            NoteStepChanged();
        }
        if (onStepStarted_)
            onStepStarted_(*this);
    } else if (onStepRefused_) {
        onStepRefused_(*this, offset);
    }
}

void FieldTransportActor::QueuePoints(const std::vector<eng::Vector3>& points) {
    if (path_ == nullptr)
        throw eng::NullReferenceException("The transport '" + gameObject()->name() + "' has no path list");
    path_->insert(path_->end(), points.begin(), points.end());
}

void FieldTransportActor::DropFirstIfAt(const eng::Vector3& point) {
    if (!path_->empty() && path_->front() == point)
        path_->erase(path_->begin());
}

void FieldTransportActor::ClearHandlers() {
    ClearContactListener();
    stepDurationProvider_ = nullptr;
}

void FieldTransportActor::MatchStepTiming(const FieldActor& other) {
    if (!IsStepping())
        return;
    float duration = FieldTimingUtil::GetSecondsPerTile(speedKind_, other.GetSpeedScale());
    const eng::Vector3 step = other.GetStepTo() - other.GetStepFrom();
    if (step.x != 0.0f && step.y != 0.0f)
        duration *= std::sqrt(2.0f);
    // Elapsed time is rescaled first, while stepDuration_ still holds the old value: 0.1 of 0.4 s
    // becomes 0.05 of 0.2 s, a quarter done both times, so the actor keeps its place.
    stepElapsed_ = duration / stepDuration_ * stepElapsed_;
    stepDuration_ = duration;
    NoteStepChanged();
    speedScale_ = other.GetSpeedScale();
}

}  // namespace game
