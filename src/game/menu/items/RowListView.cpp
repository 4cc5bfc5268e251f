/*
 * Shows the first marks of a prefab-placed strip and colours one of them, with ShowRows rebuilding
 * the shownRows_ list that HighlightRow takes its range from, so a highlight has no effect before
 * rows are shown.
 */
#include "game/menu/items/RowListView.h"

#include "engine/ui/Graphic.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::items {

void RowGroup::HideAll() {
    for (const eng::Ref<eng::Graphic>& row : rows)
        UiExtensions::SetComponentActive(row.get(), false);
}

void RowGroup::ShowAll() {
    for (const eng::Ref<eng::Graphic>& row : rows)
        UiExtensions::SetComponentActive(row.get(), true);
}

void RowGroup::Refresh() {
    HideAll();
    ShowAll();
}

void RowListView::ResetRows() {
    if (group) {
        group->HideAll();
        group->ShowAll();
    }
    shownCount_ = 0;
}

void RowListView::ShowRows(std::int32_t count) {
    if (group && static_cast<std::int32_t>(group->rows.size()) < count)
        return;
    // With five marks placed, a count of 6 has already returned and left the last strip up, while
    // 3 shows marks 0 to 2. Without a group the count is still stored, beside an empty shown list.
    shownCount_ = count;
    shownRows_.clear();
    if (!group)
        return;
    for (std::size_t i = 0; i < group->rows.size(); ++i) {
        const bool shown = static_cast<std::int32_t>(i) < count;
        UiExtensions::SetComponentActive(group->rows[i].get(), shown);
        if (shown)
            shownRows_.push_back(group->rows[i]);
    }
}

void RowListView::HighlightRow(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(shownRows_.size()))
        return;
    for (std::size_t i = 0; i < shownRows_.size(); ++i)
        UiExtensions::SetGraphicColorSafe(
            shownRows_[i].get(),
            UiColorTable::Unpack(static_cast<std::int32_t>(i) == index ? kFullColour : kDimColour));
}

}  // namespace game::items
