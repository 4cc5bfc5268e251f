#include "game/system/input/SwipeHandler.h"

#include "engine/core/Time.h"
#include "game/system/input/TouchArea.h"

namespace game {

bool SwipeHandler::WouldSwipe(const TouchArea* area) const {
    const PointerState& pointer = RequiredArea(area).RequiredPointer();
    if (!pointer.released())
        return false;
    return moving_ && eng::Vector2::Distance(startPosition_, pointer.position()) > minDistance;
}

void SwipeHandler::Handle(TouchArea* given) {
    const TouchArea& area = RequiredArea(given);
    if (area.pressing()) {
        Sample(area);
        while (samples_.size() > kMaxSamples)
            samples_.erase(samples_.begin());
    } else if (tracking_) {
        if (WouldSwipe(&area) && Accepted())
            swipeEvent.Invoke(samples_);
        Finish();
    }
}

void SwipeHandler::Sample(const TouchArea& area) {
    const eng::Vector2 position = area.RequiredPointer().position();
    const float now = eng::Time::time();
    if (!tracking_) {
        tracking_ = true;
        moving_ = true;
        const eng::Vector3 press = area.pressPosition();
        startPosition_ = {press.x, press.y};
        samples_.clear();
        samples_.push_back(SwipeSample{position, now, {}, {}, 0.0f});
        return;
    }
    const SwipeSample& oldest = samples_.front();
    SwipeSample sample{position, now, position - oldest.position, oldest.Velocity(), now - oldest.time};
    samples_.push_back(sample);
    if (moving_) {
        if (sample.Velocity().magnitude() < stopSpeed) {
            moving_ = false;
            startPosition_ = {};
        }
    } else if (detect && sample.Acceleration().magnitude() >= startAcceleration) {
        moving_ = true;
        startPosition_ = position;
    }
}

void SwipeHandler::Finish() {
    tracking_ = false;
    moving_ = false;
    startPosition_ = {};
    samples_.clear();
}

}  // namespace game
