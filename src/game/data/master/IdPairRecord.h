#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

class MasterRecord;

// What the save keeps of a record pair: the two record ids and the value. The field names are keys of the
// save format.
struct IdPairRecordData {
    std::int32_t FirstId = 0;
    std::int32_t SecondId = 0;
    std::int32_t Value = 0;

    // The record's integers in declaration order.
    std::int32_t GetIntA() const { return FirstId; }
    std::int32_t GetIntB() const { return SecondId; }
    std::int32_t GetIntC() const { return Value; }

    friend bool operator==(const IdPairRecordData&, const IdPairRecordData&) = default;
};

FIELDS(IdPairRecordData, FirstId, SecondId, Value);

// A pair of master records with an integer value, as a character keeps them in its lists and slot tables
// (a learned entry: the ability record and its catalogue record). Saved as the two ids and the value.
class IdPairRecord {
public:
    // The data takes the ids of the records that are given.
    IdPairRecord(const MasterRecord* first, const MasterRecord* second, std::int32_t value);
    // The same records; a new data record with the same three integers.
    IdPairRecord(const IdPairRecord& other);
    IdPairRecord& operator=(const IdPairRecord&) = delete;

    // The tables pairs are rebuilt from when a save is loaded: the first record is an AbilityRecord, the
    // second a ContentRecord. Null for an id no record has (or while master data is missing).
    static const MasterRecord* FindFirstRecord(std::int32_t id);
    static const MasterRecord* FindSecondRecord(std::int32_t id);
    // A pair rebuilt from saved data: the records looked up by id, the saved ids and value kept even where no
    // record has the id (so the pair saves what it saved).
    static std::shared_ptr<IdPairRecord> FromData(const IdPairRecordData& data);

    const MasterRecord* GetFirst() const { return first_; }
    // Stores the record; a present one also writes its id into the data (null keeps the old id).
    void SetFirst(const MasterRecord* record);
    const MasterRecord* GetSecond() const { return second_; }
    void SetSecond(const MasterRecord* record);
    std::int32_t GetValue() const { return data_.Value; }
    void SetValue(std::int32_t value) { data_.Value = value; }
    const IdPairRecordData& GetData() const { return data_; }

    // Text 0 and text 2 of the second record; the empty text without it or without the column.
    std::string GetSecondNameKey() const;
    std::string GetSecondDescriptionKey() const;

    // The JSON of the data record.
    std::string ToJson() const { return eng::Json::ToJson(data_); }

    std::int32_t GetIntA() const { return data_.GetIntA(); }
    std::int32_t GetIntB() const { return data_.GetIntB(); }
    std::int32_t GetIntC() const { return data_.GetIntC(); }

private:
    const MasterRecord* first_ = nullptr;
    const MasterRecord* second_ = nullptr;
    IdPairRecordData data_;
};

}  // namespace game
