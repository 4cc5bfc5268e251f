/*
 * Moves a sprite renderer along a line through three phases: waiting, flying and arrived. Start
 * sets the route and first phase but leaves the flight stopped, so Play must follow before Tick
 * does anything. Each phase measures its own time, as the timer returns to zero at every change.
 */
#include "game/core/SpriteFlight.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"

namespace game {

SpriteFlight::SpriteFlight(eng::SpriteRenderer* moved, eng::Sprite* startSprite, eng::Sprite* arrivalSprite,
                           std::function<void()> onArrival)
    : moved_(moved),
      startSprite_(startSprite),
      arrivalSprite_(arrivalSprite),
      onArrival_(std::move(onArrival)) {}

void SpriteFlight::Start(const eng::Vector3& start, const eng::Vector3& end, float delay) {
    start_ = start;
    end_ = end;
    current_ = start;
    delay_ = delay;
    elapsed_ = 0.0f;
    UiExtensions::SetRendererSpriteSafe(moved_.get(), startSprite_.get());
    PlaceAt(start);
    running_ = false;
    phase_ = delay == 0.0f ? kFlying : kWaiting;
    // The speed is fixed, so the distance sets the time: 250 units take 2.5 s.
    duration_ = eng::Vector3::Distance(start, end) / kUnitsPerSecond;
    if (delay != 0.0f)
        SetVisible(false);
}

void SpriteFlight::Tick(float speedFactor) {
    if (!running_)
        return;
    elapsed_ += eng::Time::deltaTime() * speedFactor;
    switch (phase_) {
        case kWaiting:
            if (elapsed_ >= delay_) {
                SetVisible(true);
                phase_ = kFlying;
                // The flight begins from zero on the next tick; any time past the delay is not
                // carried over.
                elapsed_ = 0.0f;
            }
            break;
        case kFlying: {
            float t = elapsed_ / duration_;
            // Equal start and end points give a duration of 0, and 0 / 0 is not a number. The
            // sprite then stays at the start, and the arrival test below passes in the same tick.
            if (std::isnan(t))
                t = 0.0f;
            current_ = t >= 1.0f ? end_ : eng::Vector3::Lerp(start_, end_, t);
            PlaceAt(current_);
            if (elapsed_ >= duration_) {
                UiExtensions::SetRendererSpriteSafe(moved_.get(), arrivalSprite_.get());
                if (onArrival_)
                    onArrival_();
                phase_ = kArrived;
                elapsed_ = 0.0f;
            }
            break;
        }
        case kArrived:
            // The speed factor scales this time too: at factor 2 the sprite hides after 0.1 s of
            // frame time.
            if (elapsed_ >= kArrivedShowTime) {
                SetVisible(false);
                running_ = false;
            }
            break;
    }
}

void SpriteFlight::SetVisible(bool visible) {
    UiExtensions::SetComponentActive(moved_.get(), visible);
}

void SpriteFlight::PlaceAt(const eng::Vector3& point) {
    if (moved_ && moved_->transform() != nullptr)
        moved_->transform()->set_localPosition(point);
}

void SpriteFlight::Release(bool destroy) {
    // Must come before the references are dropped, since the game object is reached through
    // moved_.
    if (destroy && moved_)
        eng::Object::DestroyImmediate(moved_->gameObject());
    moved_ = nullptr;
    startSprite_ = nullptr;
    arrivalSprite_ = nullptr;
    onArrival_ = nullptr;
}

}  // namespace game
