#include "game/system/input/PointerState.h"

#include "engine/input/Input.h"
#include "game/system/input/PointerInput.h"

namespace game {

void PointerState::Step() {
    pressed_ = false;
    released_ = false;
    held_ = false;
    switch (phase_) {
        case kBegan:
            pointerId_ = CurrentContactId();
            pressed_ = true;
            break;
        case kMoved:
        case kStationary:
            held_ = true;
            break;
        case kEnded:
        case kCancelled:
            pointerId_ = -1;
            claimedBy_ = -1;
            released_ = true;
            break;
        default:
            break;
    }
    phase_ = ReadPhase();
}

void PointerState::RefreshPositions() {
    if (phase_ == kNone) {
        delta_ = {};
    } else {
        const eng::Vector2 old = position_;
        position_ = ReadPosition();
        delta_ = phase_ == kBegan ? eng::Vector2{} : position_ - old;
    }
    if (phase_ == kBegan)
        pressPosition_ = position_;
    else if (phase_ == kEnded || phase_ == kCancelled)
        releasePosition_ = position_;

    for (std::size_t i = historyLength - 1; i > 0; --i)
        deltaHistory_[i] = deltaHistory_[i - 1];
    deltaHistory_[0] = delta_;
    eng::Vector2 sum{};
    for (const eng::Vector2& d : deltaHistory_)
        sum += d;
    averageDelta_ = sum / static_cast<float>(historyLength);
}

std::int32_t PointerState::CurrentContactId() const {
    if (PointerInput::TouchModeNow()) {
        if (eng::Input::touchCount() < 1 || index_ < 0 || index_ >= eng::Input::touchCount())
            return -1;
        return eng::Input::GetTouch(index_).fingerId;
    }
    return eng::Input::GetMouseButtonDown(0) || eng::Input::GetMouseButton(0) ? 0 : -1;
}

}  // namespace game
