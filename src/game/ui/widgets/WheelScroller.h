#pragma once

namespace eng {
class ScrollRect;
}

namespace game {

// Scrolls a scroll rect by the mouse wheel's axis ("Mouse ScrollWheel") of this frame. Stateless; main thread
// only.
class WheelScroller {
public:
    WheelScroller() = delete;

    // The step a speed of 0 stands for.
    static constexpr float kDefaultSpeed = 0.05f;

    // The horizontal position: turned up it grows by the speed while below 1, turned down it shrinks while
    // above 0; the vertical one stays. Nothing for a null scroll rect; a speed of exactly 0 is the default.
    static void ScrollByWheel(eng::ScrollRect* scrollRect, float speed);
    // The same on the vertical position (1 is the top, so turning the wheel up moves towards the top). The
    // scroll rect does not clamp a position set from code, so the step stops at 0 and 1.
    static void ScrollByWheelVertical(eng::ScrollRect* scrollRect, float speed);

private:
    static float Axis();
};

}  // namespace game
