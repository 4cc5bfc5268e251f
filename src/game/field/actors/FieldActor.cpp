/*
 * Moves a field actor in timed straight steps and keeps its facing, fades, colour effect,
 * listeners and graphic. MoveAlongPath takes a list of points and hands the first to MoveTo;
 * Update advances that step and, once the actor is at rest, asks for the next point. A
 * stepDuration_ above 0 is what marks a running step, and a change to the step's ends or duration
 * is followed by NoteStepChanged so that caches keyed on the step stamp notice it. The fades and
 * the colour effect advance through UpdateFade and UpdateColorEffect, which Update does not call,
 * and both run on the same fadeDuration_, fadeStartTime_ and fadeProgress_.
 */
#include "game/field/actors/FieldActor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/FieldTimingUtil.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/actors/SpriteSetting.h"

namespace game {

namespace {
// The square root of 2: a diagonal tile is that much longer, so a step of 0.2 s straight takes
// about 0.283 s diagonally and the pace stays even.
constexpr float kDiagonalFactor = 1.4142135f;

// Exact comparison works because a finished step puts the actor on the very x and y of its target.
// z is left out: Update keeps the actor's own z and does not take the target's.
bool SameXY(const eng::Vector3& a, const eng::Vector3& b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

void FieldActor::Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) {
    activeSavedMask_ = 0;
    activeStateMask_ = 0;
    transform()->set_localPosition(position);
    gameObject()->set_layer(layer);
    facing_ = DirectionUtil::FlagsToVector(directionBits);
    // Kept apart from facing_, which later turns overwrite, so that RestorePose can return to it.
    placedFacing_ = facing_;
    // Both ends on the position and a duration of 0 mean at rest, so a step that was running is
    // dropped without OnStepFinished.
    stepFrom_ = position;
    stepTo_ = position;
    stepDuration_ = 0.0f;
    stepRefused_ = false;
    NoteStepChanged();
    ApplyBodyHeight();
    ClearPath(false);
    // Last, so that a watcher reading the actor from the callback finds it already at rest with
    // its path emptied.
    OnPositionChanged();
}

// Going through Place means that this actor also loses its running step, its queued path and its
// remembered active states.
void FieldActor::CopyPlacementFrom(const FieldActor& other) {
    const eng::Vector3 facing = other.GetFacing();
    Place(other.transform()->position(), SortingLayerUtil::ToLayerOrNone(other.gameObject()->layer()),
          DirectionUtil::ToFlags(eng::Vector2{facing.x, facing.y}));
    if (viewRoot && other.viewRoot)
        viewRoot->set_localPosition(other.viewRoot->localPosition());
}

// Unlike CopyPlacementFrom this leaves step and path alone, so a step still running writes its own
// position over the copied one at the next Update. OnPositionChanged is not called.
void FieldActor::CopyPositionFrom(const FieldActor& other) {
    transform()->set_position(other.transform()->position());
    if (viewRoot && other.viewRoot)
        viewRoot->set_localPosition(other.viewRoot->localPosition());
}

void FieldActor::ApplyBodyHeight() {
    if (body)
        body->set_localPosition(
            eng::Vector3{0.0f, ServiceHub::Instance().GetVariantRules().GetBodyHeight(), 0.0f});
}

float FieldActor::GetBodyHeight() const {
    return body ? body->localPosition().y : 0.0f;
}

eng::GameObject* FieldActor::CloneBodyInto(eng::GameObject* parent, bool keepWorldPosition) const {
    if (!body || !eng::Alive(parent))
        return nullptr;
    eng::GameObject* copy = eng::Instantiate(body->gameObject(), parent->transform());
    if (keepWorldPosition) {
        const eng::Vector3 world = body->position();
        copy->transform()->set_position(eng::Vector3{world.x, world.y, 0.0f});
    }
    return copy;
}

namespace {
// The transform a visual carried by the actor hangs under: its view root, or, for an actor without one (the
// field's actors draw their pictures under their own objects), the actor's own transform. Never null, so that
// a carried visual is not dropped onto the scene's root.
eng::Transform* CarrierOf(FieldActor& actor) {
    return actor.viewRoot ? actor.viewRoot.get() : actor.transform();
}
}  // namespace

void FieldActor::AttachVisualTo(FieldActor& holder, FieldActor& actor) {
    eng::Component* visual = actor.GetVisual();
    if (visual == nullptr)
        return;
    // Taken a second time, it still goes home to where it hung first.
    if (!actor.visualHome)
        actor.visualHome = eng::Ref<eng::Transform>(visual->transform()->parent());
    // With false the visual keeps its local placement, so it shows at the same offset from the
    // holder as it had from its old parent.
    visual->transform()->SetParent(CarrierOf(holder), false);
}

// The view root wins over the recorded home, and the actor's own transform is the last resort, so
// the visual always gets a parent.
void FieldActor::RestoreVisualParent(FieldActor& actor) {
    eng::Component* visual = actor.GetVisual();
    if (visual == nullptr)
        return;
    eng::Transform* home = actor.viewRoot     ? actor.viewRoot.get()
                           : actor.visualHome ? actor.visualHome.get()
                                              : actor.transform();
    visual->transform()->SetParent(home, false);
    // Forgotten so that the next AttachVisualTo records the parent afresh instead of keeping an
    // outdated one.
    actor.visualHome = nullptr;
}

eng::Vector2 FieldActor::GetReferencePosition() const {
    const eng::Vector3 at = transform()->position();
    return {at.x, at.y};
}

// Zero unless a subclass overrides GetReferencePosition, since the base returns the transform's
// own x and y.
eng::Vector2 FieldActor::GetReferenceOffset() const {
    const eng::Vector2 reference = GetReferencePosition();
    const eng::Vector3 at = transform()->position();
    return {reference.x - at.x, reference.y - at.y};
}

void FieldActor::MoveAlongPath(std::shared_ptr<Path> points, std::optional<std::int32_t> speedKind,
                               const std::string& motionName, bool loopMotion) {
    if (IsStepping() || points == nullptr || points->empty())
        return;
    speedKind_ = speedKind;
    const eng::Vector3 at = transform()->position();
    // Points are wrapped before comparing, as a point past the seam is the same place as its
    // wrapped twin. The emptiness test sits inside the loop because front() needs at least one
    // point.
    while (SameXY(LoopMapUtil::WrapPosition(points->front(), wrapRect_), at)) {
        points->erase(points->begin());
        if (points->empty()) {
            OnPositionChanged();
            return;
        }
    }
    // The list is shared with the caller, not copied. It is stored before MoveTo, which may shift
    // its points or drop the first one.
    path_ = std::move(points);
    motionName_ = motionName;
    // A copy, because MoveTo may shift its target and the point in the list is shifted separately
    // along with the rest of the path.
    eng::Vector3 target = path_->front();
    MoveTo(target, speedKind, motionName, loopMotion, std::nullopt, 0.0f);
}

// The target is in and out: after a wrap the caller's vector holds the shifted point. Only a
// refused step turns the actor in this method; an accepted one leaves facing_ as it was.
void FieldActor::MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                        const std::string& /*motionName*/, bool loopMotion,
                        std::optional<eng::Vector2> stepVector, float duration) {
    if (IsStepping())
        return;
    loopMotion_ = loopMotion;
    paused_ = false;
    eng::Vector3 current = transform()->localPosition();

    const eng::Rect& r = wrapRect_;
    bool shiftedX = false;
    bool shiftedY = false;
    // Moves the start as well as the target, so direction and length stay the same. With x -160
    // and width 320, a step from 152 to 168 becomes one from -168 to -152. Queued points shift
    // too, to stay in the same coordinates.
    if (target.x < r.x || target.x > r.x + r.width) {
        const float shift = r.width * eng::Mathf::Sign(target.x);
        current.x -= shift;
        target.x -= shift;
        if (path_ != nullptr)
            for (eng::Vector3& point : *path_)
                point.x -= shift;
        shiftedX = true;
    }
    // The rectangle's y is its upper edge, so the range runs from y - height up to y.
    if (target.y < r.y - r.height || target.y > r.y) {
        const float shift = r.height * eng::Mathf::Sign(target.y);
        current.y -= shift;
        target.y -= shift;
        if (path_ != nullptr)
            for (eng::Vector3& point : *path_)
                point.y -= shift;
        shiftedY = true;
    }

    // The transform itself is not moved here; the shifted start first shows when Update
    // interpolates the step.
    stepFrom_ = current;
    // A step-time source gives the whole step's time, the diagonal included.
    const bool ownTime = duration != 0.0f || !stepTimeSource_;
    if (duration != 0.0f)
        stepDuration_ = duration;
    else
        stepDuration_ = stepTimeSource_ ? stepTimeSource_(speedKind)
                                        : FieldTimingUtil::GetSecondsPerTile(speedKind, speedScale_);
    stepTo_ = collisionEnabled_ ? ResolveStepTarget(stepFrom_, target) : target;
    // Rounded to whole units, so a target less than half a unit away on both axes counts as no
    // step and is handled like a refusal.
    const eng::Vector2 step{static_cast<float>(eng::Mathf::RoundToInt(stepTo_.x - stepFrom_.x)),
                            static_cast<float>(eng::Mathf::RoundToInt(stepTo_.y - stepFrom_.y))};
    // Gives the target the depth of the actor's layer. Update keeps the transform's z, so this
    // value serves those who read or compare stepTo_.
    stepTo_.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(gameObject()->layer()));
    // The stamp moves before the permission hook runs, so a cache consulted inside the hook sees
    // the step being asked for.
    NoteStepChanged();

    bool permitted = true;
    // The hook runs with collisions off too, but its answer then does not count. During the call
    // stepDuration_ is already set, so IsStepping can answer true.
    if (stepPermission)
        permitted = stepPermission(*this, stepTo_);
    const bool accepted = (permitted || !collisionEnabled_) && (step.x != 0.0f || step.y != 0.0f);
    stepRefused_ = !accepted;
    if (accepted) {
        // Compares whole vectors, z included. A point that differs only in z stays queued and is
        // dropped by MoveAlongPath once the actor stands on it.
        if (path_ != nullptr && !path_->empty() && path_->front() == stepTo_)
            path_->erase(path_->begin());
    } else {
        // Start and target coincide and the duration is 0, so the actor is at rest. The path is
        // not touched, which is why Update can ask for the same point again.
        stepTo_ = stepFrom_;
        stepDuration_ = 0.0f;
        NoteStepChanged();
        SetFacing(eng::Vector2{target.x - stepFrom_.x, target.y - stepFrom_.y}, !loopMotion);
        // Written directly because SetFacing ignores a zero direction; a target equal to the start
        // therefore clears the recent direction.
        recentDirection_ = target - stepFrom_;
    }

    // A wrapped step that did not move the actor on that axis takes the shift back.
    if (shiftedX && stepFrom_.x == stepTo_.x) {
        const float worldX = transform()->position().x;
        stepFrom_.x = worldX;
        stepTo_.x = worldX;
        NoteStepChanged();
        if (path_ != nullptr)
            for (eng::Vector3& point : *path_)
                point.x -= r.width * eng::Mathf::Sign(target.x);
    }
    if (shiftedY && stepFrom_.y == stepTo_.y) {
        const float worldY = transform()->position().y;
        stepFrom_.y = worldY;
        stepTo_.y = worldY;
        NoteStepChanged();
        if (path_ != nullptr)
            for (eng::Vector3& point : *path_)
                point.y -= r.height * eng::Mathf::Sign(target.y);
    }

    // A given stepVector replaces the real step only for the diagonal test; it does not change
    // where the step goes. A duration passed in by the caller is lengthened on a diagonal as well.
    const eng::Vector2 v = stepVector.value_or(step);
    if (ownTime && v.x != 0.0f && v.y != 0.0f)
        stepDuration_ *= kDiagonalFactor;
    NoteStepChanged();
    stepElapsed_ = 0.0f;
    // Runs last, when the duration is final and the elapsed time is 0, so the callback can read
    // the complete step.
    if (accepted && stepStarted)
        stepStarted(*this);
}

eng::Vector3 FieldActor::ResolveStepTarget(const eng::Vector3& /*from*/, const eng::Vector3& target) {
    return target;
}

// Works on a copy of the list so that a listener may add or remove listeners while it runs; one
// removed during this round is still called in it.
void FieldActor::OnStepFinished(FieldActor& actor) {
    const std::vector<std::shared_ptr<Listener>> listeners = listeners_;
    for (const std::shared_ptr<Listener>& listener : listeners)
        if (listener != nullptr && *listener)
            (*listener)(actor);
}

void FieldActor::OnPositionChanged() {
    if (positionChanged)
        positionChanged(*this);
}

void FieldActor::Update() {
    frameStartPosition_ = transform()->position();
    moving_ = IsMoving();
    if (stepDuration_ > 0.0f) {
        // A paused step keeps its place: only the clock stops, while the position is still written
        // and OnPositionChanged still called.
        if (!paused_)
            stepElapsed_ += eng::Time::deltaTime();
        const float z = transform()->localPosition().z;
        if (stepElapsed_ < stepDuration_) {
            // Halfway positions are rounded: 0.1 s into a 0.25 s step from 0 to 16 gives t = 0.4,
            // so 6.4 becomes 6.
            const float t = stepElapsed_ / stepDuration_;
            const float x =
                static_cast<float>(eng::Mathf::RoundToInt(stepFrom_.x + (stepTo_.x - stepFrom_.x) * t));
            const float y =
                static_cast<float>(eng::Mathf::RoundToInt(stepFrom_.y + (stepTo_.y - stepFrom_.y) * t));
            transform()->set_localPosition(eng::Vector3{x, y, z});
        } else {
            transform()->set_localPosition(eng::Vector3{stepTo_.x, stepTo_.y, z});
            // Cleared before OnStepFinished, because MoveTo does nothing while a step runs and a
            // listener may want to start the next one. Time beyond the duration is not carried
            // over.
            stepDuration_ = 0.0f;
            stepElapsed_ = 0.0f;
            NoteStepChanged();
            OnStepFinished(*this);
        }
        // Reached in every frame of a step, the last included, and after the step listeners.
        OnPositionChanged();
    } else if (HasQueuedPath()) {
        // Runs in a later frame than the one that ended the step, unless a listener started a new
        // step itself. It is also how a refused point is tried again.
        MoveAlongPath(path_, speedKind_, motionName_, loopMotion_);
    }
    if (frameCallback_) {
        // Copied first, since the callback may replace or remove frameCallback_ while it is
        // running.
        const Listener callback = frameCallback_;
        callback(*this);
    }
}

// Stopping fires no OnStepFinished and leaves the actor between tiles if it was there. The list is
// emptied in place, so whoever handed it to MoveAlongPath sees it empty too.
void FieldActor::ClearPath(bool stopStep) {
    if (stopStep) {
        stepDuration_ = 0.0f;
        NoteStepChanged();
    }
    if (path_ != nullptr)
        path_->clear();
}

float FieldActor::GetStepProgress() const {
    return stepDuration_ == 0.0f ? 0.0f : stepElapsed_ / stepDuration_;
}

void FieldActor::SetFacing(const eng::Vector2& direction, bool /*showPose*/) {
    if (direction.x == 0.0f && direction.y == 0.0f)
        return;
    recentDirection_ = eng::Vector3{direction.x, direction.y, 0.0f};
    facing_ = ToFourWay(direction);
}

eng::Vector2 FieldActor::ToFourWay(const eng::Vector2& v) {
    // A unit step: callers probe one tile ahead by facing x 16, and a step's or a refused target's
    // difference would otherwise be kept at its length (16 units a tile).
    const auto sign = [](float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); };
    // x wins on a diagonal: (16, -16) gives (1, 0).
    if (v.x != 0.0f)
        return eng::Vector2{sign(v.x), 0.0f};
    return eng::Vector2{0.0f, sign(v.y)};
}

eng::Vector3 FieldActor::GetFacing() const {
    const eng::Vector2 four = ToFourWay(facing_);
    return eng::Vector3{four.x, four.y, 0.0f};
}

// Keeps both axes, unlike GetFacing: a refused step towards (16, -16) gives (1, -1) here.
eng::Vector2 FieldActor::GetRecentDirection() const {
    const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    return eng::Vector2{sign(recentDirection_.x), sign(recentDirection_.y)};
}

// The starting alpha is applied before the object is activated, so it does not appear with an old
// alpha. A duration of 0 does not run fadeInAction_, which stays stored.
void FieldActor::FadeIn(float duration) {
    if (duration != 0.0f) {
        fadeDuration_ = duration;
        fadeValue_ = 0.0f;
        fadeStartTime_ = eng::Time::time();
        fadeProgress_ = 0.0f;
        fadeState_ = 1;
    } else {
        fadeValue_ = 1.0f;
        fadeState_ = 0;
    }
    ApplyAlpha(fadeValue_);
    UiExtensions::SetObjectActive(gameObject(), true);
    if (fadeListener_ != nullptr)
        fadeListener_->OnFadeInStarted(duration);
}

// With a duration the object stays active until UpdateFade or CancelFade ends the fade. With 0 it
// is hidden here and fadeOutAction_ is not run.
void FieldActor::FadeOut(float duration) {
    if (duration != 0.0f) {
        fadeDuration_ = duration;
        fadeValue_ = 1.0f;
        fadeStartTime_ = eng::Time::time();
        fadeProgress_ = 0.0f;
        fadeState_ = 2;
    } else {
        fadeValue_ = 0.0f;
        gameObject()->SetActive(false);
        fadeState_ = 0;
    }
    ApplyAlpha(fadeValue_);
    if (fadeListener_ != nullptr)
        fadeListener_->OnFadeOutStarted(duration);
}

void FieldActor::CancelFade() {
    if (fadeState_ == 1) {
        // Taken out of the member before the call, so an action runs at most once for each time it
        // is set.
        if (auto action = std::exchange(fadeInAction_, nullptr))
            action();
    } else if (fadeState_ == 2) {
        RunFadeOutAction();
        gameObject()->SetActive(false);
    }
    fadeState_ = 0;
}

void FieldActor::RunFadeOutAction() {
    if (auto action = std::exchange(fadeOutAction_, nullptr))
        action();
}

int FieldActor::EffectColorId() {
    static const int id = eng::Shader::PropertyToID("_EffectColor");
    return id;
}

int FieldActor::MainColorId() {
    static const int id = eng::Shader::PropertyToID("_Color");
    return id;
}

void FieldActor::SetRendererEnabled(bool enabled) {
    for (eng::Renderer* renderer : gameObject()->GetComponents<eng::Renderer>())
        renderer->set_enabled(enabled);
}

void FieldActor::SetRendererAlpha(eng::Renderer* renderer, float alpha) {
    if (renderer == nullptr)
        return;
    eng::Material* material = renderer->material();
    // A material without the colour property starts from white, so only the alpha is changed by
    // what follows.
    eng::Color color =
        material->HasProperty(MainColorId()) ? material->GetColor(MainColorId()) : eng::Color::white();
    color.a = alpha;
    material->SetColor(MainColorId(), color);
}

void FieldActor::ApplyAlpha(float alpha) {
    if (effectCompanion && effectCompanion->renderer)
        SetRendererAlpha(effectCompanion->renderer.get(), alpha);
}

void FieldActor::ForEachMaterial(const MaterialAction& action) {
    if (effectCompanion && effectCompanion->renderer)
        action(effectCompanion->renderer->material(), gameObject()->layer());
}

void FieldActor::StartColorEffect(bool turnOn, float duration) {
    if (duration == 0.0f)
        return;
    // The alpha is the goal and also the direction: ApplyColorEffect reads 0 as turning off.
    effectColor_ = eng::Color{0.0f, 0.0f, 0.0f, turnOn ? 1.0f : 0.0f};
    fadeDuration_ = duration;
    fadeStartTime_ = eng::Time::time();
    effectActive_ = true;
}

void FieldActor::UpdateColorEffect() {
    if (!effectActive_)
        return;
    // Not a division by zero at the start, as StartColorEffect refuses a duration of 0. The
    // progress stays at 1 after the end, so later calls of ApplyColorEffect keep writing the final
    // alpha.
    fadeProgress_ = (eng::Time::time() - fadeStartTime_) / fadeDuration_;
    if (fadeProgress_ > 1.0f) {
        fadeProgress_ = 1.0f;
        fadeDuration_ = 0.0f;
        effectActive_ = false;
    }
}

void FieldActor::ApplyColorEffect(eng::Renderer* renderer, std::optional<bool> forced) const {
    if (renderer == nullptr)
        return;
    eng::Color color = effectColor_;
    if (forced)
        color.a = *forced ? 1.0f : 0.0f;
    else
        color.a = effectColor_.a == 0.0f ? 1.0f - fadeProgress_ : fadeProgress_;
    renderer->material()->SetColor(EffectColorId(), color);
}

// Two masks are needed: one says that the bit was recorded, the other what was recorded. Bit 33
// falls on bit 1, since 33 & 31 = 1, and so shares its record.
void FieldActor::RememberActive(std::int32_t bit) {
    const std::uint32_t mask = 1u << (static_cast<std::uint32_t>(bit) & 31u);
    activeSavedMask_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(activeSavedMask_) | mask);
    std::uint32_t state = static_cast<std::uint32_t>(activeStateMask_);
    state = gameObject()->activeSelf() ? (state | mask) : (state & ~mask);
    activeStateMask_ = static_cast<std::int32_t>(state);
}

void FieldActor::RestoreActive(std::int32_t bit, bool apply) {
    const std::uint32_t mask = 1u << (static_cast<std::uint32_t>(bit) & 31u);
    if ((static_cast<std::uint32_t>(activeSavedMask_) & mask) == 0)
        return;
    if (apply) {
        if ((static_cast<std::uint32_t>(activeStateMask_) & mask) != 0)
            FadeIn(0.0f);
        else
            FadeOut(0.0f);
    }
    activeSavedMask_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(activeSavedMask_) & ~mask);
    activeStateMask_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(activeStateMask_) & ~mask);
}

void FieldActor::SetEffect(SpriteSetting* effect) {
    if (effectCompanion)
        effectCompanion->Apply(effect);
}

void FieldActor::FaceTowards(const eng::GameObject& target) {
    const eng::Vector3 own = transform()->position();
    const eng::Vector3 other = target.transform()->position();
    eng::Vector2 d{other.x - own.x, other.y - own.y};
    const eng::Rect& r = wrapRect_;
    // From one tile short of the full width the way across the seam is shorter. With width 320,
    // own x 152 and other x -152, d.x is -304 and becomes 16, so the actor faces right. A
    // zero-sized rectangle skips this.
    if (r.width > 0.0f && (d.x <= -(r.width - 16.0f) || d.x >= r.width - 16.0f))
        d.x += eng::Mathf::Sign(own.x) * r.width;
    if (r.height > 0.0f && (d.y <= -(r.height - 16.0f) || d.y >= r.height - 16.0f))
        d.y += eng::Mathf::Sign(own.y) * r.height;
    SetFacing(d, true);
}

// Works out fadeValue_ only; writing it to a material with ApplyAlpha is left to the caller.
void FieldActor::UpdateFade() {
    if (fadeDuration_ == 0.0f || fadeState_ == 0)
        return;
    // Read before the end branch clears fadeState_, so the final value is still computed for the
    // right direction.
    const float from = fadeState_ == 2 ? 1.0f : 0.0f;
    const float to = fadeState_ == 1 ? 1.0f : 0.0f;
    if (fadeProgress_ > 1.0f) {
        fadeProgress_ = 1.0f;
        fadeDuration_ = 0.0f;
        if (fadeState_ == 1) {
            if (auto action = std::exchange(fadeInAction_, nullptr))
                action();
        } else {
            // The action runs before the object is hidden and while fadeState_ still names this
            // fade.
            if (auto action = std::exchange(fadeOutAction_, nullptr))
                action();
            gameObject()->SetActive(false);
        }
        fadeState_ = 0;
    } else {
        fadeProgress_ = (eng::Time::time() - fadeStartTime_) / fadeDuration_;
    }
    fadeValue_ = from + (to - from) * std::clamp(fadeProgress_, 0.0f, 1.0f);
}

// Listeners are told apart by pointer, not by what they call, so RemoveListener needs the same
// shared pointer that was added.
void FieldActor::AddListener(const std::shared_ptr<Listener>& listener) {
    if (listener == nullptr || std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
        return;
    listeners_.push_back(listener);
}

void FieldActor::RemoveListener(const std::shared_ptr<Listener>& listener) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end())
        listeners_.erase(it);
}

void FieldActor::ReleaseBehaviour() {
    blockedCallback = nullptr;
    idleStepping_ = false;
    waiting_ = false;
    // Affects the next step; one already running keeps its duration.
    stepTimeSource_ = nullptr;
}

void FieldActor::RestorePose() {
    if (placedFacing_ != eng::Vector2{0.0f, 0.0f})
        SetFacing(placedFacing_, true);
}

float FieldActor::GetStepTime(const FieldActor& leader, std::optional<std::int32_t> speedLevel) {
    float seconds = FieldTimingUtil::GetSecondsPerTile(speedLevel, leader.GetSpeedScale());
    // The ends of the leader's last step remain after it finishes, so a leader at rest still
    // counts as diagonal if that step was. An offset of (16, 16) turns 0.2 s into about 0.283 s.
    const eng::Vector3 offset = leader.GetStepTo() - leader.GetStepFrom();
    if (offset.x != 0.0f && offset.y != 0.0f)
        seconds *= kDiagonalFactor;
    return seconds;
}

void FieldActor::RetimeStep(const FieldActor& leader) {
    if (IsStepping()) {
        const float duration = GetStepTime(leader, speedKind_);
        // Scaled before the duration is replaced, as it needs the old one: 0.1 s of 0.4 s retimed
        // to 0.2 s becomes 0.05 s, still a quarter done. IsStepping guarantees a divisor above 0.
        stepElapsed_ *= duration / stepDuration_;
        stepDuration_ = duration;
        NoteStepChanged();
    }
    // Taken at rest too, so that the next step starts at the leader's pace.
    speedScale_ = leader.GetSpeedScale();
}

void FieldActor::Release() {
    stepPermission = nullptr;
    positionChanged = nullptr;
    blockedCallback = nullptr;
    eventCallback = nullptr;
    stepTimeSource_ = nullptr;
    ClearListeners();
    frameCallback_ = nullptr;
    fadeListener_ = nullptr;
    if (triggerHandle != nullptr) {
        // Detached before it is let go, because others may still hold the shared handle.
        triggerHandle->Detach();
        triggerHandle.reset();
    }
}

// Switching on succeeds only for an actor that is present, active and enabled at this moment;
// switching off always works. A later change of the actor does not update the flag.
void FieldActorHandle::SetEnabled(bool value) {
    enabled = value && actor != nullptr && actor->isActiveAndEnabled();
}

// Takes the hits in the order given, so the caller's order decides which one wins.
eng::RaycastHit2D FieldActor::SelectHit(const std::vector<eng::RaycastHit2D>& hits) const {
    for (const eng::RaycastHit2D& hit : hits)
        if (hit.collider && hit.collider->gameObject() != gameObject())
            return hit;
    return eng::RaycastHit2D{};
}

void FieldActor::JumpTo(const eng::Vector3& target, float duration, const std::string& motionName) {
    // A copy, since MoveTo may shift its target across the map's seam. The jump follows MoveTo's
    // rules: ignored while stepping, and open to refusal.
    eng::Vector3 to = target;
    MoveTo(to, std::nullopt, motionName, false, std::nullopt, duration);
}

void FieldActor::SetVisualOffset(const eng::Vector3& offset) {
    visualOffset_ = offset;
    if (viewRoot)
        viewRoot->set_localPosition(offset);
}

eng::Vector3 FieldActor::GetVisualOffset() const {
    // Reads the view root itself, because CopyPlacementFrom and CopyPositionFrom write it without
    // updating visualOffset_.
    return viewRoot ? viewRoot->localPosition() : visualOffset_;
}

bool FieldActor::IsObjectActive(const eng::Component* component) {
    return eng::Alive(component) && component->gameObject() != nullptr &&
           component->gameObject()->activeSelf();
}

void FieldActor::ApplyGraphic(std::shared_ptr<const FieldGraphic> graphic) {
    if (visualBusy_) {
        // Only one graphic waits: a newer one replaces it, and null leaves nothing to show when
        // the visual becomes free.
        pendingGraphic_ = std::move(graphic);
        return;
    }
    ResetMotion();
    PlayGraphic(std::move(graphic));
}

void FieldActor::SetVisualBusy(bool busy) {
    visualBusy_ = busy;
    if (busy || pendingGraphic_ == nullptr)
        return;
    // Moved out before the virtual calls, so a graphic made pending during them is not lost.
    std::shared_ptr<const FieldGraphic> pending = std::move(pendingGraphic_);
    pendingGraphic_ = nullptr;
    ResetMotion();
    PlayGraphic(std::move(pending));
}

}  // namespace game
