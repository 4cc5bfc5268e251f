/*
 * Fills one list row from either a record pair or an owned item and passes colour, visibility and
 * icon changes on to its parts. SetEntry shows a name and a value, while SetItem shows a name
 * alone. The row shares ownership of what it was given, and its methods tolerate a missing view or
 * icon strip.
 */
#include "game/menu/lists/RecordListRow.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/lists/RecordListRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/IconStrip.h"

namespace game::lists {

void RecordListRow::Reset() {
    if (RecordListRowView* parts = view.get())
        parts->ResetAndShow();
    if (IconStrip* strip = icons.get())
        strip->Clear();
}

// The entry is stored even when there is no view to draw it. A null entry replaces the stored one
// but leaves the texts on screen as they were; Reset is the call that clears the view.
void RecordListRow::SetEntry(std::shared_ptr<IdPairRecord> entry) {
    entry_ = std::move(entry);
    RecordListRowView* parts = view.get();
    if (entry_ == nullptr || parts == nullptr)
        return;
    const std::string key = entry_->GetSecondNameKey();
    // An empty key or an absent message table gives an empty name, so a reused row does not keep
    // its previous one.
    parts->SetName(MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                               : std::string());
    // Needed because SetItem hides the value, and the same row may show an item first and an entry
    // later.
    parts->SetValueVisible(true);
    const MasterRecord* valueRecord = entry_->GetFirst();
    parts->SetValueText(valueRecord != nullptr ? std::to_string(RecordValueSelector::GetValue(valueRecord))
                                               : std::string());
}

void RecordListRow::SetItem(std::shared_ptr<OwnedItem> item) {
    item_ = std::move(item);
    RecordListRowView* parts = view.get();
    if (item_ == nullptr || parts == nullptr)
        return;
    parts->SetName(item_->GetDisplayName());
    parts->SetValueVisible(false);
}

void RecordListRow::SetColor(std::uint32_t packed) {
    if (RecordListRowView* parts = view.get())
        parts->SetColor(packed);
}

void RecordListRow::SetHighlighted(bool highlighted) {
    SetColor(UiColorTable::Get(highlighted ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void RecordListRow::SetNameVisible(bool visible) {
    if (RecordListRowView* parts = view.get())
        parts->SetNameVisible(visible);
}

void RecordListRow::SetValueVisible(bool visible) {
    if (RecordListRowView* parts = view.get())
        parts->SetValueVisible(visible);
}

// Returns the strip's own result, or 0 when the row has no strip.
std::int32_t RecordListRow::SetIcons(const std::vector<std::int32_t>& numbers) {
    return icons ? icons->SetIcons(numbers) : 0;
}

eng::GameObject* RecordListRow::PartA() const {
    return view ? view->partA.get() : nullptr;
}

eng::GameObject* RecordListRow::PartB() const {
    return view ? view->partB.get() : nullptr;
}

IconLabelView* RecordListRow::NamePart() const {
    return view ? view->namePart.get() : nullptr;
}

}  // namespace game::lists
