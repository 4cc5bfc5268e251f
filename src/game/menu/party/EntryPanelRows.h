#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/master/IdPairRecord.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

// What the two entry list panels do alike with their rows (EntryRow or SlotEntryRow) and cursors: the
// cursor placed at its row's anchor and the row scrolled into view, the highlight and mark looks, and the
// identity of an entry. Main thread only.
template <class Row>
class EntryPanelRows {
public:
    using RowList = std::vector<eng::Ref<Row>>;
    using EntryPtr = std::shared_ptr<IdPairRecord>;

    // The id an entry is known by: its ability's id (kept in its data even without the record); 0 for none.
    static std::int32_t IdOf(const EntryPtr& entry) { return entry != nullptr ? entry->GetIntA() : 0; }

    // The living row at the index; null past the end or for a destroyed row.
    static Row* RowAt(const RowList& rows, std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
            return nullptr;
        return rows[static_cast<std::size_t>(index)].get();
    }

    // The scroll rule: side 0 works out from the view where the row lies (0 inside it, or without a view),
    // 1 and 2 scroll the row in at the top and at the bottom; other sides do not scroll.
    static void ScrollRowIntoView(RecyclingListView* scroll, Row* row, std::int32_t side) {
        if (row == nullptr)
            return;
        if (side == 0)
            side = scroll != nullptr ? scroll->GetRowVisibility(row->gameObject()) : 0;
        if (scroll == nullptr)
            return;
        if (side == 1)
            scroll->ScrollToRow(row->gameObject(), false);
        else if (side == 2)
            scroll->ScrollToRow(row->gameObject(), true);
    }

    // The cursor at its index's row: hidden when the index has no row, else following the row's main anchor
    // (its alternate one for a cursor that asks for it); with `scroll`, the row is scrolled into view by the
    // side rule.
    static void PlaceCursor(const RowList& rows, RecyclingListView* scroll, MenuCursor* cursor,
                            bool scrollRow, std::int32_t side) {
        if (cursor == nullptr)
            return;
        Row* row = RowAt(rows, cursor->Index());
        if (row == nullptr) {
            cursor->SetGraphicActive(false);
            return;
        }
        cursor->Follow(cursor->useAlternateAnchor ? row->alternateAnchor.get() : row->anchor.get());
        if (scrollRow)
            ScrollRowIntoView(scroll, row, side);
    }

    static void HighlightRow(const RowList& rows, std::int32_t index, bool on) {
        for (const eng::Ref<Row>& row : rows)
            if (row)
                row->SetHighlight(false);
        if (Row* row = RowAt(rows, index))
            row->SetHighlight(on);
    }

    static void ClearLooks(const RowList& rows) {
        for (const eng::Ref<Row>& row : rows)
            if (row) {
                row->SetHighlight(false);
                row->SetMark(false);
            }
    }

    static void MarkRow(const RowList& rows, std::int32_t index, bool on) {
        ClearLooks(rows);
        if (Row* row = RowAt(rows, index))
            row->SetMark(on);
    }

    static void HideRows(const RowList& rows) {
        for (const eng::Ref<Row>& row : rows)
            if (row)
                row->gameObject()->SetActive(false);
    }

    // The second cursor at the second anchor of the row under the main cursor, shown or hidden.
    static void ShowSecondCursor(const RowList& rows, MenuCursor* cursor, MenuCursor* second, bool on) {
        if (second == nullptr)
            return;
        if (Row* row = cursor != nullptr ? RowAt(rows, cursor->Index()) : nullptr)
            second->Follow(row->secondAnchor.get());
        second->SetGraphicActive(on);
    }
};

}  // namespace game
