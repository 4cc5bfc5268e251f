/*
 * Unwraps a looping position by comparing each call with the one before, so calls must come in
 * order and often enough that a real move stays under half the map.
 */
#include "game/system/input/WrapTracker.h"

#include <cmath>

namespace game {

WrapTracker::WrapTracker(const eng::Vector2& sizeInTiles, const eng::Vector2& offset, bool trackX,
                         bool trackY)
    : size_(sizeInTiles.x * 16.0f, sizeInTiles.y * 16.0f),
      offset_(offset),
      trackX_(trackX),
      trackY_(trackY) {}

eng::Vector2 WrapTracker::Continuous(const eng::Vector2& wrapped) const {
    return {wrapped.x + size_.x * 0.5f + size_.x * crossings_.x,
            wrapped.y + size_.y * 0.5f + size_.y * crossings_.y};
}

eng::Vector2 WrapTracker::Update(const eng::Vector2& wrapped) {
    const eng::Vector2 now = Continuous(wrapped);
    if (hasPrevious_ && now == previous_)
        return previous_ + offset_;
    if (hasPrevious_) {
        // With a 160 pixel map, going from wrapped 75 to -75 gives 155, then 5: the drop of 150 is
        // at least 80, so one crossing is added and the result becomes 165.
        if (trackX_ && std::fabs(now.x - previous_.x) >= size_.x * 0.5f)
            crossings_.x += now.x > previous_.x ? -1.0f : 1.0f;
        if (trackY_ && std::fabs(now.y - previous_.y) >= size_.y * 0.5f)
            crossings_.y += now.y > previous_.y ? -1.0f : 1.0f;
    }
    previous_ = Continuous(wrapped);
    hasPrevious_ = true;
    return previous_ + offset_;
}

}  // namespace game
