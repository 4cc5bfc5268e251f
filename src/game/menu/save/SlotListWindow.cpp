/*
 * Fills a fixed pool of slot rows from a list of save records and wraps that table in a window
 * with a title and a close button. Opening a window leads through its Fill to
 * SlotTable::SetRecords, which makes the rows on the first call, refills them and scrolls to the
 * top. Hiding only switches the window off, so its rows are still there for the next opening.
 * RefreshScrollMarks reads the current scroll position on each call and has to be called again
 * after the list moves.
 */
#include "game/menu/save/SlotListWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/save/SaveManager.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game::save {

namespace {

// The two marks go through the same helper, so each needs its own key, the same one in both
// branches of RefreshScrollMarks.
constexpr std::int32_t kUpMarkKey = 0;
constexpr std::int32_t kDownMarkKey = 1;

// A detailed row's party and date parts, shown for a slot that holds a save.
void SetRowDataVisible(SaveSlotRow& row, bool visible) {
    if (SaveSlotRowView* parts = row.view.get())
        UiExtensions::SetObjectActive(parts->partyPanel.get(), visible);
}

}  // namespace

SlotTable::SlotTable() : defaultRecord_(SaveSlotRecord()) {}

void SlotTable::SetRecords(const std::vector<SaveSlotRecord>& records) {
    records_ = records;
    if (!rowsCreated_)
        CreateRows();
    Fill();
    if (scroll && scroll->scrollRect)
        scroll->ScrollToTop();
}

void SlotTable::CreateRows() {
    // A row that could not be made still takes its place as a null entry, which keeps row i
    // matched to record i.
    for (std::size_t index = 0; index < CloudScreenParts::kRowCount; ++index)
        rows_.emplace_back(CreateRow());
    rowsCreated_ = true;
}

SaveSlotRow* SlotTable::CreateRow() {
    eng::Transform* parent = content ? content->transform() : transform();
    SaveSlotRow* row =
        CloudScreenParts::Make<SaveSlotRow>(CloudScreenParts::kDetailRowPrefab, parent, "SlotTable");
    if (row != nullptr)
        row->Setup({});
    return row;
}

void SlotTable::Fill() {
    // Rows are reused, so all are switched off first: after a fill with 22 records, one with 5
    // would otherwise leave rows 5 to 21 showing old slots.
    for (const eng::Ref<SaveSlotRow>& row : rows_)
        if (row)
            row->gameObject()->SetActive(false);
    if (records_.size() > rows_.size())
        eng::Debug::LogWarning(fmt::format("SlotTable: {} records for {} rows; the rest are not shown",
                                           records_.size(), rows_.size()));
    // Bounds both lists: 25 records for 22 rows show the first 22, and 3 records use only rows 0
    // to 2.
    const std::size_t shown = std::min(records_.size(), rows_.size());
    for (std::size_t index = 0; index < shown; ++index) {
        FillRow(records_[index], index);
        if (SaveSlotRow* row = RowAt(index)) {
            const bool empty = records_[index].party.empty();
            SetRowDataVisible(*row, !empty);
            row->SetNoData(empty);
        }
    }
    CharacterNames::RefreshNameVariables();
}

void SlotTable::FillRow(const SaveSlotRecord& record, std::size_t index) {
    SaveSlotRow* row = RowAt(index);
    if (row == nullptr)
        return;
    row->gameObject()->SetActive(true);
    row->FillFromRecord(record);
    // Special slots get a caption of their own in place of a number. Both branches set the
    // number's visibility, because a reused row may have shown the other kind of slot before.
    if (record.slotId == SaveManager::kSpecialSlotA || record.slotId == SaveManager::kSpecialSlotB) {
        row->SetCaption(CloudScreenParts::Text(record.slotId == SaveManager::kSpecialSlotA
                                                   ? MessageKeys::SlotSpecialA
                                                   : MessageKeys::SlotSpecialB));
        row->SetNumberVisible(false);
    } else {
        row->SetCaption(CloudScreenParts::Text(MessageKeys::SlotCaption));
        row->SetNumber(record.slotId);
        row->SetNumberVisible(true);
    }
    // The colour follows this fill's empty state: set the flag first, so a slot refilled from empty to
    // used does not keep the empty look.
    const bool empty = record.party.empty();
    row->SetNoData(empty);
    row->ApplyTextColor(empty);
    row->SetSlotBadges(record);
}

void SlotTable::RefreshScrollMarks() {
    // A scroller without its scroll rect has nothing to scroll: no marks.
    if (scroll == nullptr || !scroll->scrollRect || !scroll->IsContentLargerThanViewport()) {
        UiViewUtil::ShowKeyedArrow(upMark.get(), false, kUpMarkKey);
        UiViewUtil::ShowKeyedArrow(downMark.get(), false, kDownMarkKey);
        return;
    }
    // The position runs from 1 at the top to 0 at the bottom, and the edges leave room for
    // rounding: 0.9995 counts as the top and shows only the down mark, 0.5 shows both.
    const float position = scroll->scrollRect->verticalNormalizedPosition();
    const bool atBottom = position <= kBottomEdge;
    const bool atTop = position >= kTopEdge;
    UiViewUtil::ShowKeyedArrow(upMark.get(), !atTop, kUpMarkKey);
    UiViewUtil::ShowKeyedArrow(downMark.get(), !atBottom, kDownMarkKey);
}

// Null for an index past the pool as well as for a row that was not made, so callers test the
// result.
SaveSlotRow* SlotTable::RowAt(std::size_t index) const {
    return index < rows_.size() ? rows_[index].get() : nullptr;
}

// Leaves openFlag alone: the opener sets it, or Show does.
void SlotListWindow::Open(const std::vector<SaveSlotRecord>& records, const std::string& caption) {
    gameObject()->SetActive(true);
    Fill(records, caption);
}

void SlotListWindow::Fill(const std::vector<SaveSlotRecord>& records, const std::string& caption) {
    UiExtensions::SetTextSafe(title.get(), caption);
    SetUpCloseButton();
    if (SlotTable* rows = table.get())
        rows->SetRecords(records);
}

void SlotListWindow::SetUpCloseButton() {
    closeButton.SetLabel(CloudScreenParts::Text(MessageKeys::Back));
    const eng::Ref<SlotListWindow> self = this;
    closeButton.Bind([self] {
        if (self)
            self->CloseWithSound();
    });
}

void SlotListWindow::Show() {
    openFlag = 1;
    gameObject()->SetActive(true);
}

// Clears the flag together with the object, so that IsOpen stops reporting a window that is no
// longer visible.
void SlotListWindow::Hide() {
    openFlag = 0;
    gameObject()->SetActive(false);
}

void SlotListWindow::CloseWithSound() {
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    Hide();
}

void SlotListWindow::RefreshScrollMarks() {
    if (table)
        table->RefreshScrollMarks();
}

// Leaves out the activation; SlotPanel::OpenWindow switches the window on once this returns.
void RemoteSlotListWindow::Open(const std::vector<SaveSlotRecord>& records, const std::string& caption) {
    Fill(records, caption);
}

}  // namespace game::save
