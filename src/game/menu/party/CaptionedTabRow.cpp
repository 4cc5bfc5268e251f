/*
 * Wraps an inner tab row and adds a caption chosen from the entry it is given. Calls go down
 * through the view to the inner row, and clicks come back up through the callback that Reset
 * installs. Reset belongs before SetData, since it empties the caption that SetData writes.
 */
#include "game/menu/party/CaptionedTabRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/controllers/EquipEntry.h"
#include "game/menu/party/CaptionedTabRowView.h"
#include "game/menu/party/TabRow.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {
// Covers both a missing view and a view without a row, so callers need one null test.
TabRow* InnerRow(const CaptionedTabRowView* parts) {
    return parts != nullptr ? parts->row.get() : nullptr;
}
}  // namespace

void CaptionedTabRow::Reset() {
    CaptionedTabRowView* parts = view.get();
    if (parts == nullptr)
        return;
    parts->ResetAndShow();
    // The callback holds a reference to this row and tests it on each click, so a click that
    // arrives after the row is gone is dropped.
    if (TabRow* inner = InnerRow(parts))
        inner->onClick = [self = eng::Ref<CaptionedTabRow>(this)](std::int32_t index) {
            if (self)
                self->OnClick(index);
        };
}

void CaptionedTabRow::SetData(const EquipEntry* datum) {
    CaptionedTabRowView* parts = view.get();
    if (TabRow* inner = InnerRow(parts)) {
        inner->SetData(datum != nullptr ? *datum : EquipEntry{});
        // Hidden after the binding, so that whatever the binding did to the mark does not show.
        UiExtensions::SetObjectActive(inner->GetMarkObject(), false);
    }
    if (parts == nullptr)
        return;
    // No entry counts as not blocked and gets the plain caption.
    const bool blocked = datum != nullptr && datum->notSlot;
    UiExtensions::SetTextSafe(parts->caption.get(), FixedText::Get(blocked ? MessageKeys::CommandCellCarried
                                                                           : MessageKeys::CommandCellPlain));
}

void CaptionedTabRow::SetHighlight(bool on) {
    if (TabRow* inner = InnerRow(view.get()))
        inner->SetHighlight(on);
}

void CaptionedTabRow::OnClick(std::int32_t index) {
    if (onClick)
        onClick(index);
}

eng::GameObject* CaptionedTabRow::GetCursorAnchor() const {
    // Null when the view or its row is missing, so the caller must be ready for no anchor.
    const TabRow* inner = InnerRow(view.get());
    return inner != nullptr ? inner->GetCursorAnchor() : nullptr;
}

eng::GameObject* CaptionedTabRow::GetSecondCursorAnchor() const {
    const TabRow* inner = InnerRow(view.get());
    return inner != nullptr ? inner->GetSecondCursorAnchor() : nullptr;
}

}  // namespace game
