#include "game/menu/owned/RecordRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::owned {

namespace {
std::string RecordRowViewMessage(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
void Paint(eng::Text* text, std::int32_t entry) {
    UiExtensions::SetColorSafe(text, UiColorTable::GetColor(entry));
}
}  // namespace

void ItemRowView::Clear() {
    if (IconLabelView* name = nameLabel.get()) {
        name->Clear();
        Paint(name->label.get(), UiColorTable::kNormalText);
    }
    for (eng::Text* text : {countText.get(), companionText.get()}) {
        UiExtensions::SetComponentActive(text, false);
        UiExtensions::SetTextSafe(text, "");
        Paint(text, UiColorTable::kNormalText);
    }
    selected_ = false;
}

void ItemRowView::Reset() {
    Clear();
    if (IconLabelView* name = nameLabel.get())
        UiExtensions::SetComponentActive(name->label.get(), true);
    UiExtensions::SetComponentActive(countText.get(), true);
    UiExtensions::SetComponentActive(companionText.get(), true);
    UiExtensions::SetTextSafe(companionText.get(), RecordRowViewMessage(MessageKeys::ColonMark));
}

void ItemRowView::SetCountVisible(bool visible) {
    UiExtensions::SetComponentActive(countText.get(), visible);
    UiExtensions::SetComponentActive(companionText.get(), visible);
}

void ItemRowView::ShowAll() {
    SetCountVisible(true);
    if (IconLabelView* name = nameLabel.get())
        UiExtensions::SetComponentActive(name->label.get(), true);
}

void ItemRowView::ShowAsNote() {
    if (IconLabelView* name = nameLabel.get()) {
        name->SetIcon(nullptr);
        name->SetText(RecordRowViewMessage(MessageKeys::ItemRowCaption));
    }
    SetCountVisible(false);
}

void ItemRowView::SetSelected(bool selected, bool force) {
    if (selected == selected_ && !force)
        return;
    const std::int32_t entry = selected ? UiColorTable::kHighlight : UiColorTable::kNormalText;
    if (IconLabelView* name = nameLabel.get())
        Paint(name->label.get(), entry);
    Paint(countText.get(), entry);
    Paint(companionText.get(), entry);
    selected_ = selected;
}

void ItemRowView::SetRecord(const ItemRowRecord& record, bool subtractReserved) {
    const std::int32_t count = subtractReserved ? record.ownedCount - record.pendingCount : record.ownedCount;
    UiExtensions::SetTextSafe(countText.get(), std::to_string(count));
    TextMarkup::SetTextStripped(nameLabel.get(), record.name, true);
}

eng::GameObject* RecordRowView::GetCursorAnchor() const {
    return rowView.get() != nullptr ? rowView->cursorAnchor.get() : nullptr;
}

eng::GameObject* RecordRowView::GetMarkerAnchor() const {
    return rowView.get() != nullptr ? rowView->markerAnchor.get() : nullptr;
}

void RecordRowView::ResetView() {
    if (ItemRowView* view = rowView.get())
        view->Reset();
}

void RecordRowView::SetRecord(const ItemRowRecord& record, bool subtractReserved) {
    record_ = record;
    ItemRowView* view = rowView.get();
    if (view == nullptr)
        return;
    view->SetRecord(record, subtractReserved);
    if (record.kind == kNoteKind)
        view->ShowAsNote();
    else
        view->ShowAll();
}

void RecordRowView::SetSelected(bool selected, bool force) {
    if (ItemRowView* view = rowView.get())
        view->SetSelected(selected, force);
}

void RecordRowView::SetEnabled(bool enabled) {
    enabled_ = enabled;
    ItemRowView* view = rowView.get();
    if (view == nullptr)
        return;
    const std::int32_t entry = enabled ? UiColorTable::kNormalText : UiColorTable::kDimmed;
    if (IconLabelView* name = view->nameLabel.get())
        name->SetColor(UiColorTable::Get(entry));
    Paint(view->countText.get(), entry);
    Paint(view->companionText.get(), entry);
}

void RecordRowView::SetCountVisible(bool visible) {
    if (ItemRowView* view = rowView.get())
        view->SetCountVisible(visible);
}

void ItemHeaderRow::SetRecord(const ItemRowRecord& record) {
    if (RecordRowView* row = rowView.get()) {
        row->SetRecord(record, true);
        row->SetSelected(true, false);
    }
}

}  // namespace game::owned
