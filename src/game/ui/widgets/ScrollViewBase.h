#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class ScrollRect;
}

namespace game {

// The base of the scroll views: owns the scroll rect it drives, lays its viewport out, scrolls to the top or
// to a row, and calls OnScrollChanged whenever it moves the scroll position itself. Main thread only.
class ScrollViewBase : public eng::MonoBehaviour {
public:
    // The viewport child and the two children HasNoChild tests.
    static constexpr const char* kViewportPath = "Viewport";
    static constexpr const char* kFirstChildName = "ScrollbarVertical";
    static constexpr const char* kSecondChildName = "ScrollbarHorizontal";
    // The duration of the eased scroll to the top.
    static constexpr float kEaseSeconds = 0.1f;

    // Layout settings of the derived views.
    std::array<float, 6> layoutSettings{-10.0f, 20.0f, 20.0f, 20.0f, 10.0f, 10.0f};
    // The viewport's top edge below the view's top, how much shorter it is, and its inset left and right.
    float viewportTop = 0.0f;
    float viewportHeightInset = 0.0f;
    float viewportSide = 17.0f;
    // Found on this object when the view starts without one.
    eng::Ref<eng::ScrollRect> scrollRect;

    bool isScrolling() const { return isScrolling_; }
    void set_isScrolling(bool value) { isScrolling_ = value; }
    float ViewportOffset() const { return viewportTop + viewportHeightInset; }

    // Called whenever the view moves the scroll position itself.
    virtual void OnScrollChanged(eng::Vector2 normalizedPosition);

    void Start() override;
    void LayoutViewport();
    // Whether the child of the first (or second) name is missing.
    bool HasNoChild(bool first) const;
    // The content is taller than the viewport (equal heights: false).
    bool IsContentLargerThanViewport() const;
    // Eases the vertical position to the top (1) over 0.1 s of frame time, inside this call, calling
    // OnScrollChanged at every step; ignored while a scroll runs. With no frame time (0 or less) it goes to
    // the top in one step.
    void SmoothScrollToTop();
    // The same without the guard.
    void SmoothScrollToTopUnguarded();
    // The scroll fraction (0 top) that puts the row at the viewport's top edge (or bottom edge), capped at 1;
    // 0 when the content is not taller than the viewport.
    float GetRowScrollFraction(eng::GameObject* row, bool alignBottom) const;
    void ScrollToRow(eng::GameObject* row, bool alignBottom);
    // Where the row lies against the viewport at the current position: 0 inside (or no row), 1 (partly)
    // above, 2 (partly) below. Rows are measured as ScrollToRow places them.
    std::int32_t GetOutOfViewSide(eng::GameObject* row) const;
    // From the top to the row in `steps` equal steps, one a frame (below 1: one step).
    eng::Routine ScrollToRowRoutine(eng::GameObject* row, std::int32_t steps, bool alignBottom);

    std::string TypeName() const override { return "ScrollViewBase"; }

protected:
    float ViewportHeight() const;
    // Whether the row may be scrolled to (a row under another parent than the content is refused with an
    // error line).
    bool CheckRow(eng::GameObject* row) const;
    void SetVertical(float value);

private:
    eng::Routine StartRoutine();

    bool isScrolling_ = false;
};

}  // namespace game
