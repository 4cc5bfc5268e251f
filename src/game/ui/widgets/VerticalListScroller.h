#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class CanvasGroup;
class GameObject;
class ScrollRect;
}  // namespace eng

namespace game {

// Sits beside a vertical list's scroll rect and keeps the selected row in view: on which side of the visible
// area a row lies, scrolling a row to the view's top or bottom edge, and back to the top. It also raises its
// pulled event when the list is dragged down past its resting top by the threshold (the first such pull only
// arms it; a new one needs the list back within one unit of its top first), and fades the vertical scrollbar
// out over about five frames while nothing touches the screen. Rows hang down from the content's top: a
// row's distance is |its local y|, its height its size's y. The static bodies are the one rule the other
// scroll views use with their own measurements. Main thread only; adding and removing handlers may come from
// another thread.
class VerticalListScroller : public eng::MonoBehaviour {
public:
    using Handler = std::function<void()>;
    static constexpr float kFadeStep = 0.2f;

    float threshold = 50.0f;
    // Scene setting: the list's scroll rect (content, viewport, vertical scrollbar).
    eng::Ref<eng::ScrollRect> scrollRect;

    // Whether a content of that height is taller than the visible height.
    static bool IsTaller(float contentHeight, float visibleHeight);
    // The normalized distance from the top that brings a row (its top and bottom below the content's top)
    // to the view's top (or its bottom to the view's bottom), at most 1; 0 when the content does not scroll.
    static float RowOffset(float rowTop, float rowBottom, float contentHeight, float visibleHeight,
                           bool alignBottom);
    // 1 when the row's top is above the visible area (scrolled down by `scrolled`), else 2 when its bottom
    // is below it, else 0; `slack` widens the area on both edges.
    static std::int32_t SideOf(float rowTop, float rowBottom, float scrolled, float visibleHeight,
                               float slack = 0.0f);

    // The content's anchored y; -1 with an error for a scroll rect that is not vertical only.
    float GetScrollY() const;
    bool IsContentLargerThanViewport() const;
    void ScrollToTop();
    std::int32_t GetOutOfViewSide(eng::GameObject* row) const;
    // With the content no taller than the view the offset is 0: a division by nothing would hand the scroll
    // rect a quotient that is not a number.
    float GetRowScrollOffset(eng::GameObject* row, bool alignBottom) const;
    // Nothing for a missing row; a row under another parent than the content is refused with a warning.
    void ScrollToRow(eng::GameObject* row, bool alignBottom);

    // The id RemovePulledHandler takes.
    std::int32_t AddPulledHandler(Handler handler);
    void RemovePulledHandler(std::int32_t id);
    void UpdatePull();
    void ApplyPullDistance(float distance);

    void Awake() override;
    void Start() override;
    void Update() override { UpdatePull(); }

    bool armed() const { return armed_; }
    bool waitingRelease() const { return waitingRelease_; }
    float progress() const { return progress_; }
    float restY() const { return restY_; }
    eng::Vector2 restPosition() const { return restPosition_; }
    eng::CanvasGroup* scrollbarGroup() const { return scrollbarGroup_.get(); }

    std::string TypeName() const override { return "VerticalListScroller"; }

private:
    void RaisePulled();
    // One step of the scrollbar's fade: a fifth less alpha, or full while pointer 0 is down.
    void FadeStep();
    eng::Routine FadeRoutine();

    std::mutex handlersLock_;
    std::vector<std::pair<std::int32_t, Handler>> handlers_;
    std::int32_t nextHandlerId_ = 1;
    bool armed_ = false;
    bool waitingRelease_ = false;
    float restY_ = 0.0f;
    float progress_ = 0.0f;
    eng::Vector2 restPosition_{};
    eng::Ref<eng::CanvasGroup> scrollbarGroup_;
};

}  // namespace game
