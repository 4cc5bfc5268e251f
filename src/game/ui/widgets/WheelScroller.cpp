/*
 * Turns the wheel's axis into one step of a scroll rect's normalized position, horizontal or
 * vertical. Both public methods read the axis and the position once, then move by the sign of the
 * axis alone, so a fast turn and a slow one give the same step in a frame.
 */
#include "game/ui/widgets/WheelScroller.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {
constexpr const char* kWheelAxis = "Mouse ScrollWheel";

float SpeedOrDefault(float speed) {
    return speed == 0.0f ? WheelScroller::kDefaultSpeed : speed;
}
}  // namespace

float WheelScroller::Axis() {
    return eng::Input::GetAxis(kWheelAxis);
}

void WheelScroller::ScrollByWheel(eng::ScrollRect* scrollRect, float speed) {
    if (scrollRect == nullptr)
        return;
    // An axis of exactly 0 matches neither branch, so the position is not written.
    const float axis = Axis();
    const float step = SpeedOrDefault(speed);
    const float x = scrollRect->horizontalNormalizedPosition();
    if (axis > 0.0f && x < 1.0f)
        scrollRect->set_horizontalNormalizedPosition(x + step);
    else if (axis < 0.0f && x > 0.0f)
        scrollRect->set_horizontalNormalizedPosition(x - step);
}

void WheelScroller::ScrollByWheelVertical(eng::ScrollRect* scrollRect, float speed) {
    if (scrollRect == nullptr)
        return;
    const float axis = Axis();
    const float step = SpeedOrDefault(speed);
    const float y = scrollRect->verticalNormalizedPosition();
    // Near the top the step is cut short: 0.98 plus the default 0.05 becomes 1.
    if (axis > 0.0f && y < 1.0f)
        scrollRect->set_verticalNormalizedPosition(std::min(y + step, 1.0f));
    else if (axis < 0.0f && y > 0.0f)
        scrollRect->set_verticalNormalizedPosition(std::max(y - step, 0.0f));
}

}  // namespace game
