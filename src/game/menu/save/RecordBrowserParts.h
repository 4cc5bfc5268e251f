#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class MenuCursor;

// One sub-item gate of a summary entry: the sub-item's id, a field not read here, and the script variable
// codes (kind * 256 + index) that unlock and hide it.
struct RecordAvailabilityEntry {
    std::int32_t id = 0;
    std::int32_t second = 0;
    std::int32_t unlockCode = 0;
    std::int32_t hideCode = 0;
};

// A record of the browser: its id, and the summary the list and detail areas show of it.
struct BrowsableRecord {
    std::int32_t id = 0;
    bool valid = true;
    std::string name;
    // Eight consecutive values of the record's data block.
    std::int32_t values[8] = {};
    std::vector<RecordAvailabilityEntry> subItems;
};

using BrowsableRecords = std::vector<std::shared_ptr<const BrowsableRecord>>;

// The icon row of a record summary: the sub-items it was given to show. Main thread only.
class RecordIconRow : public eng::MonoBehaviour {
public:
    void Show(const std::vector<RecordAvailabilityEntry>& available);
    const std::vector<RecordAvailabilityEntry>& shown() const { return shown_; }

    std::string TypeName() const override { return "RecordIconRow"; }

private:
    std::vector<RecordAvailabilityEntry> shown_;
};

// The record browser's list: the records it was filled with, the row callback and the selected record.
// Main thread only.
class RecordListPanel : public eng::MonoBehaviour {
public:
    using RowCallback = std::function<void(std::int32_t a, std::int32_t b)>;

    void Reset();
    void Fill(std::shared_ptr<const BrowsableRecord> defaultRecord,
              const std::vector<std::int32_t>& secondList, const BrowsableRecords& records, bool flag,
              RowCallback onRow);
    void ResetHighlight() { selected_ = nullptr; }
    void Select(std::shared_ptr<const BrowsableRecord> record) { selected_ = std::move(record); }
    // What a row of the list does: the callback the panel was filled with.
    void ClickRow(std::int32_t a, std::int32_t b) const;

    const BrowsableRecords& records() const { return records_; }
    const std::shared_ptr<const BrowsableRecord>& selected() const { return selected_; }

    std::string TypeName() const override { return "RecordListPanel"; }

private:
    BrowsableRecords records_;
    std::shared_ptr<const BrowsableRecord> selected_;
    RowCallback onRow_;
};

// The record browser's detail area: its picture and second part, its cursor, the records it was filled with
// and what the list forwarded last. Main thread only.
class RecordDetailArea : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::GameObject> secondPart;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<MenuCursor> cursor;

    void Fill(std::shared_ptr<const BrowsableRecord> defaultRecord,
              const std::vector<std::int32_t>& secondList, const BrowsableRecords& records,
              std::int32_t passedValue, std::uint8_t flag);
    void Forward(std::int32_t a, std::int32_t b);
    void ClearRows() { records_.clear(); }

    const BrowsableRecords& records() const { return records_; }
    std::int32_t passedValue() const { return passedValue_; }
    std::pair<std::int32_t, std::int32_t> forwarded() const { return forwarded_; }

    std::string TypeName() const override { return "RecordDetailArea"; }

private:
    BrowsableRecords records_;
    std::int32_t passedValue_ = 0;
    std::pair<std::int32_t, std::int32_t> forwarded_{0, 0};
};

}  // namespace game
