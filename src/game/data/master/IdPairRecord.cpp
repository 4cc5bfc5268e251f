/*
 * Joins two master records and an integer, keeping raw pointers to the records beside a small data
 * struct that holds their ids for saving. The setters keep the ids in step with the records that
 * are present, and rebuilding from a save looks both records up again by id.
 */
#include "game/data/master/IdPairRecord.h"

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"

namespace game {

namespace {
std::string TextOf(const MasterRecord* record, int column) {
    // Column 2 needs a count of at least 3; a shorter record gives empty text instead of a read
    // past its columns.
    if (record == nullptr || record->StringColumnCount() <= column)
        return {};
    return record->GetString(column);
}
}  // namespace

IdPairRecord::IdPairRecord(const MasterRecord* first, const MasterRecord* second, std::int32_t value) {
    SetFirst(first);
    SetSecond(second);
    data_.Value = value;
}

IdPairRecord::IdPairRecord(const IdPairRecord& other)
    : first_(other.first_), second_(other.second_), data_(other.data_) {}

const MasterRecord* IdPairRecord::FindFirstRecord(std::int32_t id) {
    return RecordLookup::Find<AbilityRecord>(id);
}

const MasterRecord* IdPairRecord::FindSecondRecord(std::int32_t id) {
    return RecordLookup::Find<ContentRecord>(id);
}

std::shared_ptr<IdPairRecord> IdPairRecord::FromData(const IdPairRecordData& data) {
    auto pair =
        std::make_shared<IdPairRecord>(FindFirstRecord(data.FirstId), FindSecondRecord(data.SecondId), 0);
    // The constructor leaves an id at 0 when its lookup finds nothing, so the saved data is copied
    // over afterwards. A saved FirstId of 7 without a record ends as a null first record with id
    // 7.
    pair->data_ = data;
    return pair;
}

void IdPairRecord::SetFirst(const MasterRecord* record) {
    first_ = record;
    if (record != nullptr)
        data_.FirstId = record->GetId();
}

void IdPairRecord::SetSecond(const MasterRecord* record) {
    second_ = record;
    if (record != nullptr)
        data_.SecondId = record->GetId();
}

std::string IdPairRecord::GetSecondNameKey() const {
    return TextOf(second_, 0);
}

std::string IdPairRecord::GetSecondDescriptionKey() const {
    return TextOf(second_, 2);
}

}  // namespace game
