#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// What the save keeps of one progress id of a character with its two counters. The field names are keys of
// the save format.
struct ProgressEntryData {
    std::int32_t ProgressId = 0;
    // 1 for the first entry of a new character.
    std::int32_t CounterA = 0;
    std::int32_t CounterB = 0;

    std::int32_t GetIntA() const { return ProgressId; }
    std::int32_t GetIntB() const { return CounterA; }
    std::int32_t GetIntC() const { return CounterB; }

    friend bool operator==(const ProgressEntryData&, const ProgressEntryData&) = default;
};

FIELDS(ProgressEntryData, ProgressId, CounterA, CounterB);

// One progress id of a character: typed access to its data record.
class ProgressEntry {
public:
    ProgressEntry() : data_(std::make_shared<ProgressEntryData>()) {}
    // Takes the record as its own (no copy).
    explicit ProgressEntry(std::shared_ptr<ProgressEntryData> data) : data_(std::move(data)) {}
    // A new record with the other entry's three values.
    ProgressEntry(const ProgressEntry& other) : data_(std::make_shared<ProgressEntryData>(*other.data_)) {}
    ProgressEntry& operator=(const ProgressEntry&) = delete;

    const ProgressEntryData& GetData() const { return *data_; }
    const std::shared_ptr<ProgressEntryData>& GetDataRecord() const { return data_; }
    std::string ToJson() const { return eng::Json::ToJson(*data_); }

    std::int32_t GetProgressId() const { return data_->ProgressId; }
    void SetProgressId(std::int32_t value) { data_->ProgressId = value; }
    std::int32_t GetCounterA() const { return data_->CounterA; }
    void SetCounterA(std::int32_t value) { data_->CounterA = value; }
    std::int32_t GetCounterB() const { return data_->CounterB; }
    void SetCounterB(std::int32_t value) { data_->CounterB = value; }

    std::int32_t GetIntA() const { return data_->GetIntA(); }
    std::int32_t GetIntB() const { return data_->GetIntB(); }
    std::int32_t GetIntC() const { return data_->GetIntC(); }

private:
    std::shared_ptr<ProgressEntryData> data_;
};

}  // namespace game
