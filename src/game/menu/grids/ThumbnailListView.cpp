/*
 * Binds catalogue entries to recycled rows and keeps one of them selected. Setup comes before
 * SetEntries, because binding a row uses the icon lookup. Clicks and SetCurrent both store the
 * current entry and then go through RefreshSelection, which clears all built rows, marks the right
 * one and scrolls it into view. Selection is compared by entry pointer, while scrolling and the
 * owner's callback use the index.
 */
#include "game/menu/grids/ThumbnailListView.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/ThumbnailRow.h"
#include "game/system/input/ClickRelay.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {

eng::ScrollRect* ScrollOf(const RecyclingListView* view) {
    return view != nullptr ? view->scrollRect.get() : nullptr;
}

}  // namespace

void ThumbnailListView::Setup(IconLookup iconLookup, std::function<void(std::int32_t)> onSelect,
                              std::function<void()> onConfirm) {
    iconLookup_ = std::move(iconLookup);
    onSelect_ = std::move(onSelect);
    onConfirm_ = std::move(onConfirm);
    UiViewUtil::SetTextByKey(headerLabel.get(), MessageKeys::At(MessageKeys::ThumbnailListHeader));
}

void ThumbnailListView::SetEntries(std::vector<Entry*> entries) {
    // Stored before binding, because BindRow leads to ResetRows, which walks this list.
    entries_ = std::move(entries);
    ListViewBinder::Bind<Entry*>(listView.get(), entries_,
                                 [this](Entry* const& entry, eng::GameObject* row) { BindRow(entry, row); });
    // A null entry counts in the total but not as revealed: one revealed, one unrevealed and one
    // null entry give 1 and 3.
    std::int32_t revealed = 0;
    for (const Entry* entry : entries_)
        if (entry != nullptr && entry->GetFlagA())
            ++revealed;
    UiExtensions::SetTextSafe(revealedCountLabel.get(), std::to_string(revealed));
    UiExtensions::SetTextSafe(totalCountLabel.get(), std::to_string(entries_.size()));
}

void ThumbnailListView::SetCurrent(std::int32_t index, Entry* entry) {
    // RefreshSelection compares rows with current_, so it has to be set first.
    current_ = entry;
    RefreshSelection(index);
}

void ThumbnailListView::BindRow(Entry* entry, eng::GameObject* rowObject) {
    auto* row = rowObject != nullptr ? rowObject->GetComponent<ThumbnailRow>() : nullptr;
    if (row == nullptr)
        return;
    row->entry = entry;
    // The sprite is set before RefreshIcon, which tests it to choose between icon and placeholder.
    if (row->iconImage)
        row->iconImage->set_sprite(iconLookup_ && entry != nullptr ? iconLookup_(*entry) : nullptr);
    row->RefreshIcon();
    // The null test keeps a row without an entry unmarked while nothing is selected, when current_
    // is null too.
    row->SetSelected(entry != nullptr && entry == current_);
    // Binding can give a row another entry, so the click indices of all built rows are renewed;
    // their frames stay as they are.
    ResetRows(true);
    // The action captures the row rather than the entry, so after recycling a click acts on
    // whatever the row holds then.
    if (row->clickTarget)
        row->clickTarget->primaryAction = [this, row] { OnRowClicked(row); };
}

void ThumbnailListView::OnRowClicked(ThumbnailRow* row) {
    // The first click on an entry selects it and the next one confirms it; a confirming click does
    // not call onSelect_.
    if (row->entry == current_) {
        if (onConfirm_)
            onConfirm_();
        return;
    }
    current_ = row->entry;
    // Read before the refresh, which rewrites click indices and may scroll, and so could bind this
    // row to another entry.
    const std::int32_t index = row->clickIndex;
    RefreshSelection(index);
    if (onSelect_)
        onSelect_(index);
}

void ThumbnailListView::ResetRows(bool keepSelection) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        ThumbnailRow* row = RowAt(static_cast<std::int32_t>(i));
        // Entries whose rows are not built have nothing to update; BindRow sets them up later.
        if (row == nullptr)
            continue;
        if (!keepSelection)
            row->SetSelected(false);
        row->clickIndex = static_cast<std::int32_t>(i);
    }
}

ThumbnailRow* ThumbnailListView::RowAt(std::int32_t index) const {
    eng::GameObject* object = listView ? listView->GetRowById(index) : nullptr;
    return object != nullptr ? object->GetComponent<ThumbnailRow>() : nullptr;
}

void ThumbnailListView::RefreshSelection(std::int32_t index) {
    ResetRows(false);
    ThumbnailRow* row = RowAt(index);
    // The row is marked only if it really shows the current entry; an index that does not match
    // the entry leaves it unmarked.
    if (row != nullptr && row->entry == current_)
        row->SetSelected(true);
    if (!listView)
        return;
    if (row == nullptr) {
        // Not built yet: bring it to the top edge, which builds it, then mark it.
        listView->ScrollToIndex(index, 0);
        if (ThumbnailRow* built = RowAt(index))
            built->SetSelected(true);
        return;
    }
    ScrollToRow(row->gameObject(), index);
}

void ThumbnailListView::ScrollToRow(eng::GameObject* row, std::int32_t index) {
    if (!listView)
        return;
    // Any answer other than 1 or 2 leaves the list still, so moving between visible rows does not
    // scroll it.
    const std::int32_t side = listView->GetRowVisibility(row);
    if (side == 1)
        listView->ScrollToIndex(index, 0);
    else if (side == 2)
        listView->ScrollToIndex(index, 2);
}

void ThumbnailListView::UpdateScrollArrows() {
    eng::ScrollRect* scroll = ScrollOf(listView.get());
    // The empty test also protects the division by the entry count below.
    if (!listView || scroll == nullptr || !listView->IsContentLargerThanViewport() || entries_.empty()) {
        UiViewUtil::HideObject(upArrow.get());
        UiViewUtil::HideObject(downArrow.get());
        return;
    }
    // One entry's share of the range, where 0 is the bottom and 1 the top. With 20 entries it is
    // 0.05: position 0.03 shows only the up arrow, 0.5 shows both and 0.995 only the down arrow.
    const float threshold = 1.0f / static_cast<float>(entries_.size());
    const float position = scroll->verticalNormalizedPosition();
    if (position <= threshold) {
        UiViewUtil::ShowKeyedArrow(upArrow.get(), true, 0);
        UiViewUtil::HideObject(downArrow.get());
    } else if (position >= kBottomEdge) {
        UiViewUtil::HideObject(upArrow.get());
        UiViewUtil::ShowKeyedArrow(downArrow.get(), true, 1);
    } else {
        UiViewUtil::ShowKeyedArrow(upArrow.get(), true, 0);
        UiViewUtil::ShowKeyedArrow(downArrow.get(), true, 1);
    }
}

void ThumbnailListView::FrameUpdate() {
    UpdateScrollArrows();
    eng::ScrollRect* scroll = ScrollOf(listView.get());
    if (scroll == nullptr)
        return;
    const float position = scroll->verticalNormalizedPosition();
    // Smaller moves do not update the stored position, so they add up: from 0.5, a move to 0.5004
    // is ignored, but 0.5008 on the next frame passes.
    if (std::fabs(position - previousPosition_) > kMoveThreshold) {
        previousPosition_ = position;
        WheelScroller::ScrollByWheelVertical(scroll, 0.0f);
    }
}

}  // namespace game
