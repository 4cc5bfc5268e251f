#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/UiEvent.h"
#include "game/system/input/SwipeSample.h"
#include "game/system/input/TouchGestureHandler.h"

namespace game {

// A swipe: while the area is pressed the pointer is sampled (at most 5 samples, velocities measured against
// the oldest kept); the movement stops when its speed falls below `stopSpeed` and starts again when the
// acceleration reaches `startAcceleration`. A release while moving, further than `minDistance` from where
// the movement started, fires swipeEvent with the samples.
class SwipeHandler final : public TouchGestureHandler {
public:
    static constexpr std::size_t kMaxSamples = 5;

    float minDistance = 0.5f;
    float stopSpeed = 10.0f;
    float startAcceleration = 10.0f;
    bool detect = true;
    eng::UiEvent<const std::vector<SwipeSample>&> swipeEvent;

    void Handle(TouchArea* area) override;
    // The pointer released, moving, and further than minDistance from the start.
    bool WouldSwipe(const TouchArea* area) const;

    bool tracking() const { return tracking_; }
    bool moving() const { return moving_; }
    const std::vector<SwipeSample>& samples() const { return samples_; }
    eng::Vector2 startPosition() const { return startPosition_; }

private:
    void Sample(const TouchArea& area);
    void Finish();

    bool tracking_ = false;
    bool moving_ = false;
    std::vector<SwipeSample> samples_;
    eng::Vector2 startPosition_{};
};

}  // namespace game
