/*
 * Shows a long list through a small pool of rows. Initialize sizes the content, clears the record
 * of which item each slot shows and registers a scroll listener. Each scroll position then goes
 * through PlacementPass, which moves and fills just the rows whose item has changed. The scrolling
 * methods set the position and run the same pass themselves. Initialize must come first, because
 * the passes do nothing while the slot record is empty.
 */
#include "game/ui/widgets/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

void RecyclingListView::Awake() {
    // A view woken while nothing plays (a prefab being built or inspected) keeps its template and scrollbar
    // as they are.
    if (!eng::Application::isPlaying())
        return;
    if (rowTemplate)
        rowTemplate->SetActive(false);
    if (scrollRect && scrollRect->verticalScrollbar)
        scrollbarGroup = scrollRect->verticalScrollbar->AddComponent<eng::CanvasGroup>();
}

void RecyclingListView::Initialize(std::int32_t count, FillRow fill) {
    if (rows.empty())
        return;
    itemCount_ = std::max(count, 0);
    fillRow_ = std::move(fill);
    fillCount_ = 0;
    const std::int32_t pool = std::max(poolSize, 0);
    // With -1 in each slot the next pass finds no item in place, so the rows it needs are filled
    // again even if the same indices return.
    shownIndex_.assign(static_cast<std::size_t>(pool), -1);
    scrollRect->onValueChanged.RemoveAllListeners();
    set_isScrolling(false);
    // The pool size and the number of rows are separate settings, so a slot may have no row.
    const auto rowAt = [this](std::int32_t slot) -> eng::RectTransform* {
        return slot < static_cast<std::int32_t>(rows.size()) ? rows[static_cast<std::size_t>(slot)].get()
                                                             : nullptr;
    };
    // Slots past the item count get no item in a short list, so their rows are switched off.
    for (std::int32_t slot = itemCount_; slot < pool; ++slot)
        if (eng::RectTransform* row = rowAt(slot))
            row->gameObject()->SetActive(false);
    const std::int32_t shown = std::min(itemCount_, pool);
    for (std::int32_t slot = 0; slot < shown; ++slot) {
        if (eng::RectTransform* row = rowAt(slot)) {
            UiExtensions::SetComponentActive(row, true);
            row->set_localPosition({kParked, kParked, kParked});
        }
    }
    const eng::Vector2 position = scrollRect->normalizedPosition();
    eng::RectTransform* sized = content ? content.get() : scrollRect->content.get();
    // The listeners test this reference before each use, so a scroll event that arrives once it is
    // empty does nothing.
    const eng::Ref<RecyclingListView> self(this);
    if (vertical) {
        const std::int32_t perLine = std::max(columnCount, 1);
        // Rounds up, so a partly filled line still counts: 10 items at 3 per line make 12 / 3 = 4
        // lines.
        const std::int32_t lines = (itemCount_ + perLine - 1) / perLine;
        // The pitch covers a row and its gap, and the gap after the last line is taken off again.
        // Four lines of pitch 50 with margin 5 and gap 5 give 200 + 10 - 5 = 205, plus the extra
        // height.
        sized->set_sizeDelta(
            {1.0f, static_cast<float>(lines * rowPitch) + 2.0f * marginTop - rowGap + extraHeight});
        // Through the virtual slot, so a further subclass's pass is the one registered.
        scrollRect->onValueChanged.AddListener([self](eng::Vector2 p) {
            if (self)
                self->OnScrollChanged(p);
        });
        // Places the first rows at once instead of waiting for a scroll event.
        OnScrollChanged(position);
    } else {
        const std::int32_t perLine = std::max(rowCount, 1);
        const std::int32_t lines = (itemCount_ + perLine - 1) / perLine;
        sized->set_sizeDelta({static_cast<float>(lines * columnPitch) + 2.0f * marginLeft - columnGap, 1.0f});
        scrollRect->onValueChanged.AddListener([self](eng::Vector2 p) {
            if (self)
                self->PlaceRowsHorizontal(p);
        });
        PlaceRowsHorizontal(position);
    }
}

eng::Routine RecyclingListView::InitializeRoutine(std::int32_t count, FillRow fill) {
    Initialize(count, std::move(fill));
    co_yield WaitOneFrame();
}

eng::Routine RecyclingListView::WaitOneFrame() {
    co_yield nullptr;
}

void RecyclingListView::OnScrollChanged(eng::Vector2 normalizedPosition) {
    // An empty slot record would also make PlacementPass divide by a pool size of zero.
    if (shownIndex_.empty() || rows.empty())
        return;
    // The scroll rect reports 1 at the top and 0 at the bottom, while the pass wants 0 at the
    // start, hence the flip. The clamp keeps a drag past either end from shifting the window
    // beyond the list.
    const double clamped = std::clamp(static_cast<double>(normalizedPosition.y), 0.0, 1.0);
    PlacementPass(static_cast<float>(1.0 - clamped), std::max(columnCount, 1), rowCount);
    SortRowsByPosition();
}

void RecyclingListView::PlaceRowsHorizontal(eng::Vector2 normalizedPosition) {
    if (shownIndex_.empty() || rows.empty())
        return;
    const double clamped = std::clamp(static_cast<double>(normalizedPosition.x), 0.0, 1.0);
    // Horizontal positions already run from 0 at the start, so nothing is flipped, and the row and
    // column counts swap roles.
    PlacementPass(static_cast<float>(clamped), std::max(rowCount, 1), columnCount);
}

void RecyclingListView::PlacementPass(float t, std::int32_t perLine, std::int32_t visibleLines) {
    const std::int32_t pool = static_cast<std::int32_t>(shownIndex_.size());
    const std::int32_t totalLines = (itemCount_ + perLine - 1) / perLine;
    const float scaled = static_cast<float>(totalLines - visibleLines) * t;
    // Starts two lines before the first visible one. With 100 single-item lines, 10 visible and t
    // = 0.5, the first visible line is 45, so the pass covers items 43 to 57: two spare lines
    // before the window and three after it.
    const std::int32_t firstLine =
        static_cast<std::int32_t>(std::trunc(static_cast<double>(scaled) + 0.5)) - 2;
    // Computed in 64 bits, and negative near the top of the list, where the loop skips ahead to
    // item 0.
    const std::int64_t first = static_cast<std::int64_t>(perLine) * firstLine;
    const std::int64_t end = first + static_cast<std::int64_t>(perLine) * (visibleLines + 5);
    for (std::int64_t at = first; at < end; ++at) {
        if (at < 0)
            continue;
        if (at >= itemCount_)
            break;
        const auto i = static_cast<std::int32_t>(at);
        // Items a multiple of the pool size apart share a slot: with a pool of 15, items 43 and 58
        // both use slot 13. The pool must therefore hold perLine * (visibleLines + 5) rows, or all
        // the items, or two items of one pass compete for the same row.
        const std::int32_t slot = i % pool;
        std::int32_t& shown = shownIndex_[static_cast<std::size_t>(slot)];
        // An item that is already in place is not filled again, so changed data behind it does not
        // appear by scrolling alone.
        if (shown == i || slot >= static_cast<std::int32_t>(rows.size()))
            continue;
        eng::RectTransform* row = rows[static_cast<std::size_t>(slot)].get();
        if (row == nullptr)
            continue;
        const eng::Vector3 p = RowPosition(i);
        row->set_localPosition({p.x + rowOffset.x, p.y + rowOffset.y, p.z + rowOffset.z});
        // Recorded before the callback runs, so GetRowById already finds this row from inside it.
        shown = i;
        if (fillRow_) {
            ++fillCount_;
            fillRow_(i, row->gameObject());
        }
    }
}

eng::Vector3 RecyclingListView::RowPosition(std::int32_t i) const {
    if (vertical) {
        const std::int32_t columns = std::max(columnCount, 1);
        const float y = -marginTop - static_cast<float>((i / columns) * rowPitch);
        if (!centred)
            return {static_cast<float>((i % columns) * columnPitch) + marginLeft, y, 0.0f};
        const float viewportWidth = scrollRect->ViewportWidth();
        // Centres the whole block of columns. In a viewport 400 wide, 3 columns of pitch 100 and
        // gap 10 start at 200 - 150 + 5 = 55, then 155 and 255.
        return {viewportWidth / 2.0f - static_cast<float>(columns * columnPitch) / 2.0f +
                    static_cast<float>(columnPitch * (i % columns)) + columnGap / 2.0f,
                y, 0.0f};
    }
    const std::int32_t perColumn = std::max(rowCount, 1);
    const float x = marginLeft + static_cast<float>((i / perColumn) * columnPitch);
    if (!centred)
        return {x, -marginTop - static_cast<float>((i % perColumn) * rowPitch), 0.0f};
    const float viewportHeight = scrollRect->ViewportHeight();
    return {x,
            static_cast<float>(perColumn * rowPitch) / 2.0f - viewportHeight / 2.0f -
                static_cast<float>(rowPitch * (i % perColumn)),
            0.0f};
}

eng::GameObject* RecyclingListView::GetRowById(std::int32_t id) const {
    // -1 marks a slot without an item: no row shows a negative id.
    if (id < 0)
        return nullptr;
    const std::size_t slots = std::min(shownIndex_.size(), rows.size());
    for (std::size_t slot = 0; slot < slots; ++slot)
        if (shownIndex_[slot] == id && rows[slot])
            return rows[slot]->gameObject();
    return nullptr;
}

std::int32_t RecyclingListView::GetRowVisibility(eng::GameObject* row) const {
    if (!eng::Alive(row))
        return 0;
    // Takes the row's position as its top edge, unlike the base class's GetOutOfViewSide, which
    // takes it as the centre.
    const float rowTop = std::fabs(row->transform()->localPosition().y);
    const auto* rect = dynamic_cast<const eng::RectTransform*>(row->transform());
    const float rowHeight = rect != nullptr ? rect->sizeDelta().y : 0.0f;
    return VerticalListScroller::SideOf(rowTop, rowTop + rowHeight, scrollRect->content->localPosition().y,
                                        scrollRect->ViewportHeight());
}

float RecyclingListView::GetScrollFraction(std::int32_t index, std::int32_t alignment) const {
    const float viewportHeight = scrollRect->ViewportHeight();
    // Top alignment leaves the margin out, so that much space stays above the row. With pitch 50,
    // margin 5, gap 5, one column and a viewport of 400, index 20 gives 1000 at the top, 830
    // centred and 650 at the bottom.
    float top = static_cast<float>(rowPitch * (index / std::max(columnCount, 1)));
    if (alignment == 1)
        top = std::max(top + marginTop + static_cast<float>(rowPitch) * 0.5f - viewportHeight * 0.5f, 0.0f);
    else if (alignment == 2)
        top = std::max(static_cast<float>(rowPitch) - rowGap + top + marginTop - viewportHeight, 0.0f);
    const eng::RectTransform* sized = content ? content.get() : scrollRect->content.get();
    const float span = sized->sizeDelta().y - viewportHeight;
    // A content no taller than the viewport does not scroll: the top.
    if (span <= 0.0f)
        return 0.0f;
    // Items near the end cannot be brought all the way up, so the fraction stops at the end of the
    // list.
    return std::min(1.0f, top / span);
}

void RecyclingListView::ScrollToIndex(std::int32_t index, std::int32_t alignment) {
    const float x = GetScrollFraction(index, alignment);
    scrollRect->set_verticalNormalizedPosition(x >= 1.0f ? 0.0f : 1.0f - x);
    // Places the rows within this call; a pass that the listener runs for the same position finds
    // them in place and fills nothing.
    OnScrollChanged(scrollRect->normalizedPosition());
}

eng::Routine RecyclingListView::ScrollToIndexStepped(std::int32_t index, std::int32_t alignment,
                                                     std::int32_t steps) {
    // Worked out once, so a content size that changes during the steps does not move the target.
    const float x = GetScrollFraction(index, alignment);
    const std::int32_t count = std::max(steps, 1);
    // The steps start from the top, not from the current position: a fraction of 0.6 in 3 steps
    // sets about 0.8, 0.6 and 0.4. The last step uses the exact target, free of rounding from the
    // division.
    for (std::int32_t k = 1; k <= count; ++k) {
        scrollRect->set_verticalNormalizedPosition(
            k == count ? 1.0f - x : 1.0f - x * static_cast<float>(k) / static_cast<float>(count));
        OnScrollChanged(scrollRect->normalizedPosition());
        co_yield nullptr;
    }
}

void RecyclingListView::RefreshAt(float verticalPosition) {
    // Runs a pass for the given position without moving the scroll rect.
    OnScrollChanged({scrollRect->horizontalNormalizedPosition(), verticalPosition});
}

void RecyclingListView::SortRowsByPosition() {
    // Sorts a copy, because a row's place in `rows` is its slot number and must keep matching
    // shownIndex_.
    sortBuffer_.assign(rows.begin(), rows.end());
    std::erase_if(sortBuffer_, [](const eng::Ref<eng::RectTransform>& row) { return !row; });
    // The stable sort keeps rows of equal height in slot order.
    std::stable_sort(sortBuffer_.begin(), sortBuffer_.end(),
                     [](const eng::Ref<eng::RectTransform>& a, const eng::Ref<eng::RectTransform>& b) {
                         return b->localPosition().y < a->localPosition().y;
                     });
    for (std::size_t k = 0; k < sortBuffer_.size(); ++k)
        sortBuffer_[k]->SetSiblingIndex(static_cast<int>(k));
    sortBuffer_.clear();
}

}  // namespace game
