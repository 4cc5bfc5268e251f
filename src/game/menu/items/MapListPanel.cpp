/*
 * Keeps a pool of list rows that Fill reassigns to the shown points and then the visited places,
 * and moves one cursor and one highlight over them. A row's position in the pool doubles as the
 * cursor index, which is how SelectedRow gets back from the cursor to a row. Init has to run
 * before Fill for a cursor to be there. Clicks, Fill and SelectEntry meet in SelectRow, which
 * updates cursor, scroll position, highlight and detail pane before it reports the selection.
 */
#include "game/menu/items/MapListPanel.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MapEntry.h"
#include "game/menu/items/MapEntryDetailPane.h"
#include "game/menu/items/MapListRow.h"
#include "game/menu/items/MapViewerScreen.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/AreaMapPrefabCopies.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game::items {

void MapListPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Can be called again: the icon set and the cursor are made only while there is none, so a second
// call adds no duplicates.
void MapListPanel::Init() {
    scroll.parts.Reset();
    MapEntryDetailPane* pane = detailPane.get();
    if (eng::Alive(pane) && !eng::Alive(pane->iconSet.get()) && eng::Alive(iconSetTemplate.get())) {
        RegisterAreaMapPrefabCopiers();
        eng::GameObject* made = eng::Instantiate(iconSetTemplate->gameObject(), pane->transform());
        auto* set = made != nullptr ? made->GetComponent<SpriteIconSet>() : nullptr;
        if (set != nullptr) {
            // Build comes before the hand-over because SetIconSet looks up a sprite for every icon
            // right away.
            set->Build();
            pane->SetIconSet(set);
        }
    }
    if (!cursor && eng::Alive(scroll.cursorParent.get())) {
        cursor = MenuCursor::Create(scroll.cursorParent.get(), false);
        // The cursor lies over its target: clicks go through it.
        if (cursor && cursor->graphic)
            cursor->graphic->set_raycastTarget(false);
    }
    // The cursor stays hidden until Fill is called with showCursor.
    UiExtensions::SetComponentActive(cursor.get(), false);
}

MapListRow* MapListPanel::CreateRow(eng::GameObject* parent) {
    const MapListRow* original = rowTemplate.get();
    if (!eng::Alive(original) || !eng::Alive(parent)) {
        eng::Debug::LogWarning(name() + ": no row template or row parent; the entry gets no row");
        return nullptr;
    }
    MapListRow::RegisterCopier();
    eng::GameObject* made = eng::Instantiate(original->gameObject(), parent->transform());
    MapListRow* row = made != nullptr ? made->GetComponent<MapListRow>() : nullptr;
    if (row == nullptr)
        return nullptr;
    // The handler outlives this call, so it holds a reference to the panel and tests it at each
    // click instead of using a bare this.
    const eng::Ref<MapListPanel> self(this);
    row->BindClick([self](MapListRow* clicked) {
        if (self)
            self->OnRowClicked(clicked);
    });
    return row;
}

// Returns the pooled row of the slot or appends a new one. Slots must be asked for in ascending
// order without gaps: a new row lands at the end of rows, and its place there equals the slot only
// if every earlier slot already exists. Null means that no row could be made, and the pool is then
// unchanged.
MapListRow* MapListPanel::RowAt(std::size_t slot) {
    if (slot < rows.size())
        return rows[slot].get();
    MapListRow* row = CreateRow(scroll.content.get());
    if (row == nullptr)
        return nullptr;
    // Only a new row is placed, since a slot's position never depends on its entry: with a pitch
    // of 40, slot 3 sits at y = -120. A pitch of 0 leaves the position alone.
    if (rowPitch > 0.0f) {
        // Rows hang down from the content's top, one pitch apart.
        const float y = -rowPitch * static_cast<float>(slot);
        if (auto* rect = dynamic_cast<eng::RectTransform*>(row->transform()))
            rect->set_anchoredPosition({0.0f, y});
        row->transform()->set_localPosition({0.0f, y, 0.0f});
    }
    rows.emplace_back(row);
    return row;
}

void MapListPanel::Fill(const std::shared_ptr<const MapEntry>& current,
                        const std::vector<std::shared_ptr<const MapEntry>>& extras,
                        const std::vector<std::shared_ptr<const MapEntry>>& places, bool showCursor,
                        SelectionChanged callback) {
    // Rows are never removed, so all are hidden first and the used ones shown again. After a fill
    // of five entries, one of three reuses slots 0 to 2 and leaves 3 and 4 hidden in the pool.
    for (const eng::Ref<MapListRow>& row : rows)
        UiExtensions::SetComponentActive(row.get(), false);
    std::vector<std::shared_ptr<const MapEntry>> points{current};
    points.insert(points.end(), extras.begin(), extras.end());
    std::size_t slot = 0;
    // k counts every point, skipped ones included, while slot counts only rows in use. With the
    // current entry not shown and two shown extras, slots 0 and 1 carry the indices 1 and 2, so an
    // index still names the same point whatever is hidden.
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::shared_ptr<const MapEntry>& entry = points[k];
        if (entry == nullptr || !entry->shown)
            continue;
        MapListRow* row = RowAt(slot);
        if (row == nullptr)
            break;
        row->SetIndexedEntry(entry, static_cast<std::int32_t>(k));
        UiExtensions::SetComponentActive(row, true);
        ++slot;
    }
    for (const std::shared_ptr<const MapEntry>& entry : places) {
        if (entry == nullptr || entry->placeId == 0 || !entry->visited)
            continue;
        MapListRow* row = RowAt(slot);
        if (row == nullptr)
            break;
        row->SetIdEntry(entry);
        UiExtensions::SetComponentActive(row, true);
        ++slot;
    }
    // The content is made as tall as the rows in use, not the whole pool: four slots at a pitch of
    // 40 give 160. Its width is kept.
    if (rowPitch > 0.0f)
        if (auto* content = dynamic_cast<eng::RectTransform*>(
                eng::Alive(scroll.content.get()) ? scroll.content->transform() : nullptr))
            content->set_sizeDelta({content->sizeDelta().x, rowPitch * static_cast<float>(slot)});
    // Stored before the selection below, so that the new callback, not the previous one, hears of
    // the first row.
    selectionChanged = std::move(callback);
    if (!showCursor) {
        UiExtensions::SetComponentActive(cursor.get(), false);
        return;
    }
    UiExtensions::SetComponentActive(cursor.get(), true);
    // With no row at all there is nothing to select.
    if (!rows.empty())
        SelectRow(rows.front().get());
}

// The full selection step; a dead or null row leaves everything as it was, and the callback is not
// run.
void MapListPanel::SelectRow(MapListRow* row) {
    if (!eng::Alive(row))
        return;
    // The position is found by value and kindFlag together, because a point's index and a place's
    // id may be the same number. The first match wins, and 0 stands if nothing matches.
    std::int32_t index = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MapListRow* other = rows[i].get();
        if (eng::Alive(other) && other->value == row->value && other->kindFlag == row->kindFlag) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown)) {
        shown->SetIndex(index);
        shown->Follow(row->CursorTarget());
    }
    const VerticalListScroller* view = scroll.view.get();
    if (eng::Alive(view) && eng::Alive(view->scrollRect.get())) {
        // Only sides 1 and 2 cause scrolling; for any other result the list stays where it is, so
        // selecting a visible row does not make it jump.
        const std::int32_t side = view->GetOutOfViewSide(row->gameObject());
        if (side == 1 || side == 2)
            ScrollToRow(row, true, side);
    }
    Highlight(row, true);
    MapViewerScreen::ShowDetail(detailPane.get(), row);
    if (selectionChanged)
        selectionChanged(row->value, row->kindFlag);
}

void MapListPanel::OnRowClicked(MapListRow* row) {
    SelectRow(row);
    PlaySe(CommonSe::Confirm);
}

// Resets the view to the top row without going through SelectRow: the detail pane is not refreshed
// and selectionChanged is not called.
void MapListPanel::SelectFirst() {
    VerticalListScroller* view = scroll.view.get();
    if (eng::Alive(view) && eng::Alive(view->scrollRect.get()))
        view->ScrollToTop();
    // Done before the early return, so no old highlight remains even when there is no first row.
    ClearHighlights();
    if (rows.empty() || !eng::Alive(rows.front().get()))
        return;
    MapListRow* first = rows.front().get();
    first->SetHighlight(true);
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown)) {
        shown->SetIndex(0);
        shown->Follow(first->CursorTarget());
    }
}

// Finds the row by the entry's identity, not its contents. Hidden pool rows still hold entries of
// an earlier fill, hence the active test. The loop does not stop at a match, so the last matching
// row is taken.
void MapListPanel::SelectEntry(const std::shared_ptr<const MapEntry>& entry) {
    MapListRow* candidate = nullptr;
    for (const eng::Ref<MapListRow>& row : rows)
        if (eng::Alive(row.get()) && row->isActiveAndEnabled() && row->entry == entry)
            candidate = row.get();
    if (candidate != nullptr)
        SelectRow(candidate);
    else
        SelectFirst();
}

// Clearing every row first keeps at most one highlighted; with on false it only clears.
void MapListPanel::Highlight(MapListRow* row, bool on) {
    ClearHighlights();
    if (on && eng::Alive(row))
        row->SetHighlight(true);
}

void MapListPanel::ClearHighlights() {
    for (const eng::Ref<MapListRow>& row : rows)
        if (eng::Alive(row.get()))
            row->ClearHighlight();
}

void MapListPanel::ScrollToRow(MapListRow* row, bool scrollIt, std::int32_t side) {
    VerticalListScroller* view = scroll.view.get();
    if (!scrollIt || !eng::Alive(row) || !eng::Alive(view) || !eng::Alive(view->scrollRect.get()))
        return;
    // Side 1 and side 2 differ only in this flag.
    view->ScrollToRow(row->gameObject(), side == 2);
}

// -1 stands for no live cursor, which SelectedRow turns into null.
std::int32_t MapListPanel::CursorIndex() const {
    const MenuCursor* shown = cursor.get();
    return eng::Alive(shown) ? shown->Index() : -1;
}

MapListRow* MapListPanel::SelectedRow() const {
    const std::int32_t index = CursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    MapListRow* row = rows[static_cast<std::size_t>(index)].get();
    // The cursor keeps its index across a fill that hides that row, so a row no longer in use
    // counts as no selection.
    return eng::Alive(row) && row->isActiveAndEnabled() ? row : nullptr;
}

}  // namespace game::items
