/*
 * Holds the scrolling shared by list views: it lays out the viewport, moves the scroll position
 * and measures where a row lies. Positions run from 1 at the top to 0 at the bottom, while row
 * fractions run the other way, so callers subtract them from 1. After the scrolling methods set a
 * position they call the virtual OnScrollChanged, which lets a derived view place its rows before
 * the call returns.
 */
#include "game/ui/widgets/ScrollViewBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {
// The engine's ease-in-out curve from (0, 0) to (1, 1): flat at both ends.
float EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quarter of the time gives 0.0625 * 2.5 = 0.156 of the way, and half the time gives exactly
    // half.
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

// Does nothing here; a view that places its own rows overrides it.
void ScrollViewBase::OnScrollChanged(eng::Vector2 /*normalizedPosition*/) {}

void ScrollViewBase::Start() {
    StartCoroutine(StartRoutine());
}

eng::Routine ScrollViewBase::StartRoutine() {
    // Lets one yield pass before the scroll rect is looked up and the viewport laid out. A scroll
    // rect that is already set is kept.
    co_yield nullptr;
    if (!scrollRect)
        scrollRect = GetComponent<eng::ScrollRect>();
    LayoutViewport();
}

void ScrollViewBase::LayoutViewport() {
    auto* viewport = dynamic_cast<eng::RectTransform*>(transform()->Find(kViewportPath));
    if (viewport == nullptr)
        return;
    // The anchors stretch over the parent, so the size below is relative to it, and the top-left
    // pivot makes the position an inset from that corner. With side 10, top 20 and height inset
    // 50, the viewport is 20 narrower and 50 lower than its parent, leaving 30 free at the bottom.
    viewport->set_anchorMin({0.0f, 0.0f});
    viewport->set_anchorMax({1.0f, 1.0f});
    viewport->set_anchoredPosition({viewportSide, -viewportTop});
    viewport->set_sizeDelta({-2.0f * viewportSide, -viewportHeightInset});
    viewport->set_pivot({0.0f, 1.0f});
}

bool ScrollViewBase::HasNoChild(bool first) const {
    const eng::Transform* child = transform()->Find(first ? kFirstChildName : kSecondChildName);
    return child == nullptr || child->gameObject() == nullptr;
}

float ScrollViewBase::ViewportHeight() const {
    return scrollRect->ViewportHeight();
}

bool ScrollViewBase::IsContentLargerThanViewport() const {
    return VerticalListScroller::IsTaller(scrollRect->content->sizeDelta().y, ViewportHeight());
}

// RecyclingListView declares a SetVertical(bool) that hides this one and sets the list's direction
// instead of its position.
void ScrollViewBase::SetVertical(float value) {
    scrollRect->set_verticalNormalizedPosition(value);
}

void ScrollViewBase::SmoothScrollToTop() {
    // The flag stays set while the ease calls OnScrollChanged, so a request made from such a pass
    // returns here instead of starting a second ease.
    if (isScrolling_)
        return;
    SmoothScrollToTopUnguarded();
}

void ScrollViewBase::SmoothScrollToTopUnguarded() {
    isScrolling_ = true;
    const float from = scrollRect->verticalNormalizedPosition();
    const float step = eng::Time::deltaTime();
    if (step <= 0.0f) {
        // No frame time would never advance the ease: go to the top at once.
        SetVertical(1.0f);
        OnScrollChanged(scrollRect->normalizedPosition());
        isScrolling_ = false;
        return;
    }
    float elapsed = 0.0f;
    bool playing = true;
    while (playing) {
        elapsed += step;
        const float t = elapsed / kEaseSeconds;
        playing = t < 1.0f;
        // From 0.2, halfway through the ease gives 0.2 + 0.8 * 0.5 = 0.6. The last step writes 1
        // itself, so the list ends exactly at the top.
        SetVertical(playing ? from + (1.0f - from) * EaseInOut(t) : 1.0f);
        OnScrollChanged(scrollRect->normalizedPosition());
    }
    isScrolling_ = false;
}

// The row, the scroll rect and its content must exist; ScrollToRow and its routine test the row
// before they come here.
float ScrollViewBase::GetRowScrollFraction(eng::GameObject* row, bool alignBottom) const {
    const auto* rowRect = dynamic_cast<const eng::RectTransform*>(row->transform());
    const float rowHeight = rowRect != nullptr ? rowRect->sizeDelta().y : 0.0f;
    const float y = std::fabs(row->transform()->localPosition().y);
    const eng::RectTransform* content = scrollRect->content.get();
    const float contentHeight = content->sizeDelta().y;
    float top = 0.0f;
    float bottom = 0.0f;
    // Without a layout group both paddings stay zero. With paddings 10 and 6, a row 40 high
    // centred at 230 passes 230 - 30 = 200 for its top and 6 + 20 + 230 = 256 for its bottom.
    if (const auto* layout = content->GetComponent<eng::LayoutGroup>()) {
        top = static_cast<float>(layout->padding.top);
        bottom = static_cast<float>(layout->padding.bottom);
    }
    // Rows here are placed by their centre, below the layout's top padding.
    return VerticalListScroller::RowOffset(y - (top + rowHeight * 0.5f), bottom + rowHeight * 0.5f + y,
                                           contentHeight, ViewportHeight(), alignBottom);
}

std::int32_t ScrollViewBase::GetOutOfViewSide(eng::GameObject* row) const {
    if (!eng::Alive(row) || !scrollRect || !scrollRect->content)
        return 0;
    const auto* rowRect = dynamic_cast<const eng::RectTransform*>(row->transform());
    const float rowHeight = rowRect != nullptr ? rowRect->sizeDelta().y : 0.0f;
    const float centre = std::fabs(row->transform()->localPosition().y);
    const float viewportHeight = ViewportHeight();
    // Content 1000 high in a viewport of 400 leaves 600 to scroll, so position 0.25 means 450
    // scrolled down. Content that fits counts as not scrolled.
    const float span = scrollRect->content->sizeDelta().y - viewportHeight;
    // How far the content is scrolled down from its top.
    const float scrolled = span > 0.0f ? (1.0f - scrollRect->verticalNormalizedPosition()) * span : 0.0f;
    // Half a unit of slack, so a row placed exactly at an edge counts as inside.
    constexpr float kSlack = 0.5f;
    return VerticalListScroller::SideOf(centre - rowHeight * 0.5f, centre + rowHeight * 0.5f, scrolled,
                                        viewportHeight, kSlack);
}

bool ScrollViewBase::CheckRow(eng::GameObject* row) const {
    const eng::Transform* parent = row->transform()->parent();
    // A row with no parent passes; only one that sits under some other object is refused and
    // logged.
    if (parent != nullptr && parent != scrollRect->content.get()) {
        eng::Debug::LogError(name() + ": the row '" + row->name() + "' is not in the list's content");
        return false;
    }
    return true;
}

void ScrollViewBase::ScrollToRow(eng::GameObject* row, bool alignBottom) {
    // The alive test has to come first, because CheckRow reads the row's transform.
    if (!eng::Alive(row) || !CheckRow(row))
        return;
    SetVertical(1.0f - GetRowScrollFraction(row, alignBottom));
    OnScrollChanged(scrollRect->normalizedPosition());
}

eng::Routine ScrollViewBase::ScrollToRowRoutine(eng::GameObject* row, std::int32_t steps, bool alignBottom) {
    if (!eng::Alive(row) || !CheckRow(row))
        co_return;
    // Measured once before the first step, so the row is not read again and may go away while the
    // steps run.
    const float target = GetRowScrollFraction(row, alignBottom);
    const std::int32_t count = std::max(steps, 1);
    for (std::int32_t k = 1; k <= count; ++k) {
        // Like the stepped scroll by index, this starts from the top: a target of 0.5 in 2 steps
        // sets 0.75 and then 0.5.
        SetVertical(k == count ? 1.0f - target
                               : 1.0f - target * static_cast<float>(k) / static_cast<float>(count));
        OnScrollChanged(scrollRect->normalizedPosition());
        co_yield nullptr;
    }
}

}  // namespace game
