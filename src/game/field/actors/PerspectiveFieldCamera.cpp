#include "game/field/actors/PerspectiveFieldCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/PerspectiveMarkerActor.h"

namespace game {

namespace {
float SecondsOf(float rate) {
    return rate > 0.0f ? 1.0f / rate : 0.0f;
}
}  // namespace

void PerspectiveFieldCamera::Attach(eng::Component* rig) {
    rig_ = rig;
}

void PerspectiveFieldCamera::ResetFieldOfView() {
    fovAtFlat_ = kFlatFieldOfView;
    fovAtFull_ = kFlatFieldOfView;
    fieldOfView_ = kFlatFieldOfView;
}

void PerspectiveFieldCamera::Suspend() {
    targets_.clear();
    collected_.clear();
    player_ = nullptr;
    focus_ = nullptr;
    area_ = nullptr;
}

void PerspectiveFieldCamera::Teardown() {
    Suspend();
    rig_ = nullptr;
    targetKey_.clear();
    boundsKey_.clear();
    targetSetting_ = 0;
    values_.clear();
    markerState_ = 0;
    highlight_ = false;
    panelShown_ = false;
    viewMode_ = 0;
    speedState_ = 0;
    transition_ = kStateFlat;
    blending_ = false;
    blend_ = 0.0f;
    fovAtFlat_ = kFlatFieldOfView;
    fovAtFull_ = kTiltedFieldOfView;
    fieldOfView_ = kFlatFieldOfView;
    onBlendInFinished = nullptr;
    onBlendOutFinished = nullptr;
    if (marker_)
        PlayMarkerGraphic(nullptr);
}

FieldActor* PerspectiveFieldCamera::GetMarkerActor() {
    if (!marker_) {
        eng::GameObject* holder = eng::GameObject::Create("PerspectiveMarker");
        holder->transform()->SetParent(transform(), false);
        marker_ = holder->AddComponent<PerspectiveMarkerActor>();
        holder->SetActive(false);
    }
    return marker_.get();
}

void PerspectiveFieldCamera::PlayMarkerGraphic(std::shared_ptr<const FieldGraphic> graphic) {
    FieldActor* marker = GetMarkerActor();
    marker->PlayGraphic(std::move(graphic));
    marker->FadeOut(0.0f);
}

void PerspectiveFieldCamera::SetTarget(const std::string& key, std::int32_t setting) {
    targetKey_ = key;
    targetSetting_ = setting;
}

void PerspectiveFieldCamera::ApplyTargetBounds(const std::string& key) {
    boundsKey_ = key;
}

void PerspectiveFieldCamera::SetValue(const std::string& key, float value) {
    values_[key] = value;
}

float PerspectiveFieldCamera::GetValue(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : 0.0f;
}

void PerspectiveFieldCamera::ApplyFloat(float value) {
    for (auto& [key, held] : values_) {
        if (key != targetKey_) {
            held = value;
            return;
        }
    }
}

void PerspectiveFieldCamera::AddTarget(FieldActor* actor) {
    if (!eng::Alive(actor))
        throw eng::ArgumentException("The perspective camera was given no live actor to track");
    if (!HasTarget(actor))
        targets_.emplace_back(actor);
}

void PerspectiveFieldCamera::RemoveTarget(FieldActor* actor) {
    const auto same = [actor](const eng::Ref<FieldActor>& held) { return held.get() == actor; };
    std::erase_if(targets_, same);
    std::erase_if(collected_, same);
}

void PerspectiveFieldCamera::AddTargets(const std::vector<eng::Ref<FieldActor>>& actors, bool collect) {
    for (const eng::Ref<FieldActor>& actor : actors)
        if (actor)
            AddTarget(actor.get());
    if (collect)
        CollectTargets();
}

void PerspectiveFieldCamera::CollectTargets() {
    collected_.clear();
    for (const eng::Ref<FieldActor>& actor : targets_)
        if (actor)
            collected_.push_back(actor);
}

bool PerspectiveFieldCamera::HasTarget(const FieldActor* actor) const {
    return std::any_of(targets_.begin(), targets_.end(),
                       [actor](const eng::Ref<FieldActor>& held) { return held && held.get() == actor; });
}

std::size_t PerspectiveFieldCamera::GetTargetCount() const {
    return static_cast<std::size_t>(std::count_if(
        targets_.begin(), targets_.end(), [](const eng::Ref<FieldActor>& held) { return bool(held); }));
}

void PerspectiveFieldCamera::AttachPlayer(FieldActor* player) {
    player_ = player;
}

void PerspectiveFieldCamera::DetachPlayer(FieldActor* player) {
    if (player == nullptr || player_.get() == player)
        player_ = nullptr;
}

void PerspectiveFieldCamera::FocusOn(FieldActor* actor) {
    focus_ = actor;
}

void PerspectiveFieldCamera::SetArea(TransportManager* areaState, FieldActor* player) {
    area_ = areaState;
    if (player != nullptr)
        player_ = player;
}

void PerspectiveFieldCamera::ClearArea() {
    area_ = nullptr;
}

void PerspectiveFieldCamera::BeginLeave(std::int32_t speedState, float duration) {
    speedState_ = speedState;
    StartBlend(kStateLeaving, duration);
}

void PerspectiveFieldCamera::BeginEnter(std::int32_t speedState, float duration) {
    speedState_ = speedState;
    if (viewMode_ == 0)
        viewMode_ = 1;
    StartBlend(kStateEntering, duration);
}

void PerspectiveFieldCamera::EnterAtOnce(std::int32_t speedState) {
    BeginEnter(speedState, 0.0f);
}

void PerspectiveFieldCamera::BeginTransition(bool immediate, float rate) {
    if (viewMode_ == 0)
        viewMode_ = 1;
    StartBlend(kStateEntering, immediate ? 0.0f : SecondsOf(rate));
}

void PerspectiveFieldCamera::BeginZoomChange(bool allowed, float rate) {
    StartBlend(allowed ? kStateLeaving : kStateZooming, SecondsOf(rate));
}

void PerspectiveFieldCamera::SetTransitionState(std::int32_t mode) {
    if (mode < 0 || mode > 2)
        throw eng::ArgumentException(fmt::format("The perspective camera has no view mode {}", mode));
    viewMode_ = mode;
    blending_ = false;
    transition_ = kStateSettled;
    SetBlend(1.0f);
}

void PerspectiveFieldCamera::Reset() {
    blending_ = false;
    transition_ = kStateFlat;
    viewMode_ = 0;
    SetBlend(0.0f);
    markerState_ = 0;
}

bool PerspectiveFieldCamera::IsTransitionBusy() const {
    return blending_ || transition_ == kStateEntering || transition_ == kStateLeaving ||
           transition_ == kStateZooming;
}

void PerspectiveFieldCamera::SetBlend(float blend) {
    blend_ = eng::Mathf::Clamp01(blend);
    fieldOfView_ = eng::Mathf::Lerp(fovAtFlat_, fovAtFull_, blend_);
}

void PerspectiveFieldCamera::StartBlend(std::int32_t state, float seconds) {
    transition_ = state;
    blendFrom_ = blend_;
    blendTo_ = state == kStateLeaving ? 0.0f : 1.0f;
    blendSeconds_ = std::max(seconds, 0.0f);
    blendElapsed_ = 0.0f;
    blending_ = true;
    if (blendSeconds_ <= 0.0f)
        FinishBlend();
}

void PerspectiveFieldCamera::FinishBlend() {
    blending_ = false;
    SetBlend(blendTo_);
    if (transition_ == kStateLeaving) {
        transition_ = kStateFlat;
        const std::int32_t mode = viewMode_;
        viewMode_ = 0;
        if (onBlendOutFinished)
            onBlendOutFinished(mode);
        return;
    }
    transition_ = kStateSettled;
    if (onBlendInFinished)
        onBlendInFinished();
}

void PerspectiveFieldCamera::Tick() {
    if (!blending_)
        return;
    blendElapsed_ = std::min(blendElapsed_ + eng::Time::deltaTime(), blendSeconds_);
    const float t = blendSeconds_ > 0.0f ? blendElapsed_ / blendSeconds_ : 1.0f;
    if (t >= 1.0f) {
        FinishBlend();
        return;
    }
    SetBlend(eng::Mathf::Lerp(blendFrom_, blendTo_, t));
}

void PerspectiveFieldCamera::SetProjectionKind(std::int32_t kind) {
    if (kind != 1 && kind != 2)
        throw eng::ArgumentException(fmt::format("The perspective camera has no projection kind {}", kind));
    projectionKind_ = kind;
    viewMode_ = kind;
}

void PerspectiveFieldCamera::SetTiltRange(float low, float high) {
    tiltLow_ = low;
    tiltHigh_ = high;
}

void PerspectiveFieldCamera::SetZoomBlend(float x) {
    zoomBlend_ = x;
    tilt_ = ((1.0f - x) * tiltLow_ + x * tiltHigh_) * 60.0f;
    fieldOfView_ = (1.0f - x) * kTiltedFieldOfView + x * kFlatFieldOfView;
}

void PerspectiveFieldCamera::SetPitchSway(float x) {
    swayOffset_ = -6.0f * x;
    pitch_ = 2.0f * std::atan(6.0f * x / kPivotDistance) * 180.0f / std::numbers::pi_v<float>;
}

void PerspectiveFieldCamera::PlaceForBank(float angle, const eng::Vector2& offset) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    bankOffset_ = eng::Vector2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
}

void PerspectiveFieldCamera::SelectTiltFrame(std::int32_t value) {
    tiltFrame_ = value;
}

void PerspectiveFieldCamera::ApplyScale(eng::Component* /*target*/, float scale) {
    scale_ = scale;
}

}  // namespace game
