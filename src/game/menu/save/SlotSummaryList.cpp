/*
 * Fills a fixed pool of compact rows from a vector of save records and shows a notice when none of
 * them is valid. SetRecords copies the records, then Fill creates the rows on its first run, hides
 * them and fills those whose record has a party, and RefreshEmptyNotice settles the notice. Row
 * and record share one index, so a hidden row shifts none of the others. The tint methods recolour
 * rows that already exist, so they do nothing before the first fill.
 */
#include "game/menu/save/SlotSummaryList.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/menu/save/SlotSummaryRow.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/save/SaveManager.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game::save {

void SlotSummaryList::SetRecords(const std::vector<SaveSlotRecord>& records) {
    records_ = records;
    Fill();
    RefreshEmptyNotice();
    if (SlotSummaryListView* parts = view.get();
        parts != nullptr && parts->scrollList && parts->scrollList->scrollRect)
        parts->scrollList->ScrollToTop();
}

void SlotSummaryList::Fill() {
    // The flag is set even when CreateRow returned null. Such an entry stays in rows_ to keep the
    // later indexes in step, which is why loops over the rows test each one.
    if (!rowsCreated_) {
        for (std::size_t index = 0; index < CloudScreenParts::kRowCount; ++index)
            rows_.emplace_back(CreateRow());
        rowsCreated_ = true;
    }
    // Hiding comes first because the rows are reused: after 10 records and then 4, rows 4 to 9
    // would otherwise still show the old slots.
    for (const eng::Ref<SlotSummaryRow>& row : rows_)
        if (row)
            row->gameObject()->SetActive(false);
    // The data model holds 22 slots; a longer collection shows its first 22 rather than reaching past the
    // rows.
    if (records_.size() > rows_.size())
        eng::Debug::LogWarning(fmt::format("SlotSummaryList: {} records for {} rows; the rest are not shown",
                                           records_.size(), rows_.size()));
    const std::size_t shown = std::min(records_.size(), rows_.size());
    for (std::size_t index = 0; index < shown; ++index)
        if (!records_[index].party.empty())
            FillRow(records_[index], index);
    CharacterNames::RefreshNameVariables();
}

void SlotSummaryList::FillRow(const SaveSlotRecord& record, std::size_t index) {
    SlotSummaryRow* row = RowAt(index);
    if (row == nullptr)
        return;
    row->gameObject()->SetActive(true);
    row->SetRecord(record);
    // The two special slots pass -1 so that SetCaption hides the number.
    if (record.slotId == SaveManager::kSpecialSlotA)
        row->SetCaption(CloudScreenParts::Text(MessageKeys::SlotSpecialA), -1);
    else if (record.slotId == SaveManager::kSpecialSlotB)
        row->SetCaption(CloudScreenParts::Text(MessageKeys::SlotSpecialB), -1);
    else
        row->SetCaption(CloudScreenParts::Text(MessageKeys::SlotCaption), record.slotId);
}

SlotSummaryRow* SlotSummaryList::CreateRow() {
    SlotSummaryListView* parts = view.get();
    eng::GameObject* container = parts != nullptr ? parts->rowContainer.get() : nullptr;
    SlotSummaryRow* row = CloudScreenParts::Make<SlotSummaryRow>(
        CloudScreenParts::kSummaryRowPrefab, container != nullptr ? container->transform() : transform(),
        "SlotSummaryList");
    if (row != nullptr)
        row->Clear();
    return row;
}

void SlotSummaryList::RefreshEmptyNotice() {
    SlotSummaryListView* parts = view.get();
    if (parts == nullptr)
        return;
    // This tests isValid while Fill tests the party, so the notice and the rows are decided
    // independently.
    const bool anySave = std::any_of(records_.begin(), records_.end(),
                                     [](const SaveSlotRecord& record) { return record.isValid; });
    if (anySave) {
        UiExtensions::SetObjectActive(parts->emptyNotice.get(), false);
        return;
    }
    UiExtensions::SetTextSafe(parts->emptyLabel.get(), CloudScreenParts::Text(MessageKeys::SlotEmpty));
    UiExtensions::SetColorSafe(parts->emptyLabel.get(), CloudScreenParts::kYellow);
    UiExtensions::SetObjectActive(parts->emptyNotice.get(), true);
}

void SlotSummaryList::TintWhite() {
    for (const eng::Ref<SlotSummaryRow>& row : rows_)
        if (row)
            row->TintWhite();
}

void SlotSummaryList::TintYellow() {
    for (const eng::Ref<SlotSummaryRow>& row : rows_)
        if (row)
            row->TintYellow();
}

// Null has two causes: an index past the pool, or an entry whose row could not be made.
SlotSummaryRow* SlotSummaryList::RowAt(std::size_t index) const {
    return index < rows_.size() ? rows_[index].get() : nullptr;
}

}  // namespace game::save
