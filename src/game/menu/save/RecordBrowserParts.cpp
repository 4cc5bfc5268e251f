/*
 * Plain holders for what the browser hands to its icon row, list and detail area: they store the
 * data and pass row clicks on, but draw nothing here.
 */
#include "game/menu/save/RecordBrowserParts.h"

#include <utility>

namespace game {

void RecordIconRow::Show(const std::vector<RecordAvailabilityEntry>& available) {
    shown_ = available;
}

void RecordListPanel::Reset() {
    records_.clear();
    selected_ = nullptr;
    onRow_ = nullptr;
}

void RecordListPanel::Fill(std::shared_ptr<const BrowsableRecord> defaultRecord,
                           const std::vector<std::int32_t>& secondList, const BrowsableRecords& records,
                           bool flag, RowCallback onRow) {
    (void)defaultRecord;
    (void)secondList;
    (void)flag;
    // Copies the vector of shared pointers, so the records themselves are shared with the caller.
    // The selection is left as it was, until ResetHighlight, Select or Reset changes it.
    records_ = records;
    onRow_ = std::move(onRow);
}

void RecordListPanel::ClickRow(std::int32_t a, std::int32_t b) const {
    // Before Fill or after Reset there is no callback, and a click does nothing.
    if (onRow_)
        onRow_(a, b);
}

void RecordDetailArea::Fill(std::shared_ptr<const BrowsableRecord> defaultRecord,
                            const std::vector<std::int32_t>& secondList, const BrowsableRecords& records,
                            std::int32_t passedValue, std::uint8_t flag) {
    (void)defaultRecord;
    (void)secondList;
    (void)flag;
    records_ = records;
    passedValue_ = passedValue;
}

void RecordDetailArea::Forward(std::int32_t a, std::int32_t b) {
    // Keeps just the latest pair; Fill and ClearRows leave it in place.
    forwarded_ = {a, b};
}

}  // namespace game
