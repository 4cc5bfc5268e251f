#include "game/field/map/MapObjectHost.h"

#include <utility>

namespace game {

void MapObjectHost::AddStep(std::function<void()> step) {
    if (!released_ && step)
        steps_.push_back(std::move(step));
}

void MapObjectHost::Update() {
    if (released_)
        return;
    // A step may add another; it runs from the next frame on.
    const std::size_t count = steps_.size();
    for (std::size_t i = 0; i < count && !released_; ++i)
        steps_[i]();
}

void MapObjectHost::Release() {
    released_ = true;
    steps_.clear();
    owner_ = nullptr;
}

}  // namespace game
