/*
 * Measures rows as distances below the content's top and hands them to the static helpers, which
 * turn them into a side code or a normalized offset. Awake records the resting scroll position
 * that every later pull is measured against, so it has to run before the first Update. Each Update
 * passes the current distance to a small state machine built on armed_ and waitingRelease_, which
 * ends in a call to the handlers. The scrollbar fade runs apart from this, as a coroutine begun in
 * Start.
 */
#include "game/ui/widgets/VerticalListScroller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/PointerState.h"

namespace game {

bool VerticalListScroller::IsTaller(float contentHeight, float visibleHeight) {
    return contentHeight > visibleHeight;
}

float VerticalListScroller::RowOffset(float rowTop, float rowBottom, float contentHeight, float visibleHeight,
                                      bool alignBottom) {
    // The span is the distance the content can travel. With content 1000 and view 400 it is 600: a
    // row from 450 to 500 gives 450 / 600 = 0.75 for the top edge and (500 - 400) / 600, about
    // 0.17, for the bottom edge.
    const float span = contentHeight - visibleHeight;
    // Written as a negated test so that a span that is not a number also ends here.
    if (!(span > 0.0f))
        return 0.0f;
    const float x = alignBottom ? std::fabs(rowBottom - visibleHeight) / span : rowTop / span;
    // Rows near the end cannot reach the view's top: a top of 700 over a span of 600 is cut to 1,
    // the end of the list.
    return std::min(x, 1.0f);
}

std::int32_t VerticalListScroller::SideOf(float rowTop, float rowBottom, float scrolled, float visibleHeight,
                                          float slack) {
    // Scrolled by 100 with a view of 400, the visible area is 100 to 500: a row from 90 to 140
    // gives 1, one from 480 to 530 gives 2. A row that sticks out at both ends gives 1, because
    // the top is tested first.
    if (rowTop < scrolled - slack)
        return 1;
    if (rowBottom > scrolled + visibleHeight + slack)
        return 2;
    return 0;
}

float VerticalListScroller::GetScrollY() const {
    if (!scrollRect->vertical || scrollRect->horizontal) {
        eng::Debug::LogError(name() + ": only a list that scrolls vertically alone can be measured");
        return -1.0f;
    }
    return scrollRect->content->anchoredPosition().y;
}

bool VerticalListScroller::IsContentLargerThanViewport() const {
    return IsTaller(scrollRect->content->sizeDelta().y, scrollRect->ViewportHeight());
}

void VerticalListScroller::ScrollToTop() {
    scrollRect->set_verticalNormalizedPosition(1.0f);
}

namespace {
// A row's distance below the content's top and its height.
std::pair<float, float> RowPlace(const eng::GameObject* row) {
    // A row without a RectTransform counts as height 0, so its top and bottom coincide.
    const auto* rect = dynamic_cast<const eng::RectTransform*>(row->transform());
    return {std::fabs(row->transform()->localPosition().y), rect != nullptr ? rect->sizeDelta().y : 0.0f};
}
}  // namespace

std::int32_t VerticalListScroller::GetOutOfViewSide(eng::GameObject* row) const {
    if (!eng::Alive(row))
        return 0;
    const auto [top, height] = RowPlace(row);
    return SideOf(top, top + height, scrollRect->content->localPosition().y, scrollRect->ViewportHeight());
}

// The row is used without a check, so the caller must pass a live one, as ScrollToRow does.
float VerticalListScroller::GetRowScrollOffset(eng::GameObject* row, bool alignBottom) const {
    const auto [top, height] = RowPlace(row);
    return RowOffset(top, top + height, scrollRect->content->sizeDelta().y, scrollRect->ViewportHeight(),
                     alignBottom);
}

void VerticalListScroller::ScrollToRow(eng::GameObject* row, bool alignBottom) {
    if (!eng::Alive(row))
        return;
    const eng::Transform* parent = row->transform()->parent();
    // Local positions can be compared with the content's height only for its direct children. A
    // row with no parent at all is let through.
    if (parent != nullptr && parent != scrollRect->content.get()) {
        eng::Debug::LogWarning(name() + ": the row '" + row->name() + "' is not in the list's content");
        return;
    }
    // The offset counts from the top while the normalized position is 1 at the top, hence the
    // subtraction: an offset of 0.75 sets 0.25.
    scrollRect->set_verticalNormalizedPosition(1.0f - GetRowScrollOffset(row, alignBottom));
}

std::int32_t VerticalListScroller::AddPulledHandler(Handler handler) {
    const std::lock_guard<std::mutex> lock(handlersLock_);
    // Ids rise from 1 and are not handed out again after a removal, so an old id cannot remove a
    // newer handler.
    const std::int32_t id = nextHandlerId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void VerticalListScroller::RemovePulledHandler(std::int32_t id) {
    const std::lock_guard<std::mutex> lock(handlersLock_);
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void VerticalListScroller::RaisePulled() {
    std::vector<std::pair<std::int32_t, Handler>> handlers;
    {
        const std::lock_guard<std::mutex> lock(handlersLock_);
        // The handlers run on a copy, after the lock is released, because the mutex is not
        // recursive and a handler may add or remove handlers. One removed during the raise is
        // still called this time.
        handlers = handlers_;
    }
    for (const auto& [id, handler] : handlers)
        if (handler)
            handler();
}

void VerticalListScroller::UpdatePull() {
    const float distance = restY_ - GetScrollY();
    // A negative distance means the list is scrolled down from its rest; the pull state is left as
    // it was.
    if (distance < 0.0f)
        return;
    ApplyPullDistance(distance);
}

void VerticalListScroller::ApplyPullDistance(float distance) {
    if (waitingRelease_) {
        if (std::fabs(distance) >= 1.0f)
            return;
        waitingRelease_ = false;
    }
    // With a threshold of 50, a pull of 25 gives 0.5, and 50 or more goes on to the steps below.
    progress_ = distance / threshold;
    if (progress_ < 1.0f)
        return;
    if (armed_) {
        // Set before the handlers run, so a handler that leads back into this method stops at the
        // check above while the list is still pulled.
        waitingRelease_ = true;
        RaisePulled();
    }
    progress_ = 0.0f;
    armed_ = true;
}

void VerticalListScroller::Awake() {
    restY_ = GetScrollY();
    restPosition_ = {scrollRect->content->anchoredPosition().x, restY_ - threshold};
    // Without a scrollbar the group stays null and FadeStep returns at once.
    if (eng::Alive(scrollRect->verticalScrollbar.get()))
        scrollbarGroup_ = scrollRect->verticalScrollbar->AddComponent<eng::CanvasGroup>();
}

void VerticalListScroller::Start() {
    StartCoroutine(FadeRoutine());
}

void VerticalListScroller::FadeStep() {
    eng::CanvasGroup* group = scrollbarGroup_.get();
    if (!eng::Alive(group))
        return;
    // From 1 the alpha goes 0.8, 0.6 and so on down; the max keeps rounding from taking it below
    // 0.
    if (group->alpha() != 0.0f)
        group->set_alpha(std::max(0.0f, group->alpha() - kFadeStep));
    std::shared_ptr<PointerState> pointer;
    // Checked after the fade, so a touch in this step ends it at full alpha.
    if (PointerInput::HasInstance() && PointerInput::Instance()->TryGetPointer(0, pointer) &&
        pointer->CurrentContactId() != -1)
        group->set_alpha(1.0f);
}

eng::Routine VerticalListScroller::FadeRoutine() {
    for (;;) {
        FadeStep();
        co_yield nullptr;
    }
}

}  // namespace game
