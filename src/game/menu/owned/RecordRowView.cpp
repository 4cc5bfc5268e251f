/*
 * Passes requests for an item row on to its visual row, rowView, and shows nothing when that is
 * missing. The record and the enabled flag are stored first, so they can be read back even then.
 * ItemHeaderRow drives one such row for a single, selected item.
 */
#include "game/menu/owned/RecordRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::owned {

namespace {
void Paint(eng::Text* text, std::int32_t entry) {
    UiExtensions::SetColorSafe(text, UiColorTable::GetColor(entry));
}
}  // namespace

eng::GameObject* RecordRowView::GetCursorAnchor() const {
    return rowView.get() != nullptr ? rowView->cursorAnchor.get() : nullptr;
}

eng::GameObject* RecordRowView::GetMarkerAnchor() const {
    return rowView.get() != nullptr ? rowView->markerAnchor.get() : nullptr;
}

void RecordRowView::ResetView() {
    if (rows::ItemRowView* view = rowView.get())
        view->Clear();
}

void RecordRowView::SetRecord(const ItemRowRecord& record, bool subtractReserved) {
    record_ = record;
    rows::ItemRowView* view = rowView.get();
    if (view == nullptr)
        return;
    view->SetItem(record, subtractReserved);
    // SetItem runs for notes too; for kind 2 ShowEmpty then follows in place of ShowValues, so
    // this choice has to come after it.
    if (record.kind == kNoteKind)
        view->ShowEmpty();
    else
        view->ShowValues();
}

void RecordRowView::SetSelected(bool selected, bool force) {
    if (rows::ItemRowView* view = rowView.get())
        view->SetSelected(selected, force);
}

void RecordRowView::SetEnabled(bool enabled) {
    enabled_ = enabled;
    rows::ItemRowView* view = rowView.get();
    if (view == nullptr)
        return;
    const std::int32_t entry = enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed;
    // The name is an IconLabelView and takes its colour through its own SetColor; the two labels
    // are plain texts and go through Paint.
    if (IconLabelView* name = view->nameView.get())
        name->SetColor(UiColorTable::Get(entry));
    Paint(view->countLabel.get(), entry);
    Paint(view->captionLabel.get(), entry);
}

void RecordRowView::SetCountVisible(bool visible) {
    if (rows::ItemRowView* view = rowView.get())
        view->SetValuesVisible(visible);
}

void ItemHeaderRow::SetRecord(const ItemRowRecord& record) {
    if (RecordRowView* row = rowView.get()) {
        row->SetRecord(record, true);
        row->SetSelected(true, false);
    }
}

}  // namespace game::owned
