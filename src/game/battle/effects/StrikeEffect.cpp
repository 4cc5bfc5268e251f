/*
 * Keeps one clock per slash, from which both its finish and its position are worked out. Start
 * sets path and delay and rewinds the clock; the owner then calls Update and reads GetPosition.
 */
#include "game/battle/effects/StrikeEffect.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace game {

StrikeEffect::StrikeEffect(eng::Sprite* first, eng::Sprite* second, std::function<void()> onComplete)
    : firstSprite(first), secondSprite(second), onComplete_(std::move(onComplete)) {}

void StrikeEffect::Start(const eng::Vector3& from, const eng::Vector3& to, float delay) {
    from_ = from;
    to_ = to;
    delay_ = delay;
    Reset();
}

void StrikeEffect::Reset() {
    elapsed_ = 0.0f;
    finished_ = false;
}

void StrikeEffect::Update(float rate) {
    if (finished_ || released_)
        return;
    elapsed_ += eng::Time::deltaTime() * rate;
    if (elapsed_ < delay_ + kLength)
        return;
    // Set before the callback runs, so a callback that calls Start or Reset keeps its rewound
    // state.
    finished_ = true;
    if (onComplete_)
        onComplete_();
}

eng::Vector3 StrikeEffect::GetPosition() const {
    // With a delay of 0.2, an elapsed 0.45 gives t = 0.5, the midpoint.
    const float t = std::clamp((elapsed_ - delay_) / kLength, 0.0f, 1.0f);
    return eng::Vector3::Lerp(from_, to_, t);
}

void StrikeEffect::Release(bool first) {
    released_ = true;
    releasedFirst_ = first;
}

}  // namespace game
