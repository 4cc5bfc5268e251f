/*
 * Reads one finger's phase and position from the engine's touch list, looking the finger up again
 * at each read because its place in the list may change.
 */
#include "game/system/input/TouchPointer.h"

#include "engine/input/Input.h"

namespace game {

std::int32_t TouchPointer::TouchIndex() const {
    const int count = eng::Input::touchCount();
    for (int i = 0; i < count; ++i)
        if (eng::Input::GetTouch(i).fingerId == pointerId())
            return i;
    // This fallback index can lie past the end of the list, so both readers check the range before
    // they use it.
    return index();
}

std::int32_t TouchPointer::ContactCount() const {
    return eng::Input::touchCount();
}

std::int32_t TouchPointer::ReadPhase() const {
    const std::int32_t at = TouchIndex();
    if (at < 0 || at >= eng::Input::touchCount())
        return kNone;
    const auto phase = static_cast<std::int32_t>(eng::Input::GetTouch(at).phase);
    return phase >= kBegan && phase <= kCancelled ? phase : kNone;
}

eng::Vector2 TouchPointer::ReadPosition() const {
    const std::int32_t at = TouchIndex();
    if (at < 0 || at >= eng::Input::touchCount())
        return position();
    return eng::Input::GetTouch(at).position;
}

}  // namespace game
