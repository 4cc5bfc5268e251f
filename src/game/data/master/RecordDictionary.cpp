#include "game/data/master/RecordDictionary.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

RecordDictionaryBase::RecordDictionaryBase() = default;
RecordDictionaryBase::~RecordDictionaryBase() = default;

const MasterRecord& RecordDictionaryBase::RecordAt(std::size_t position) const {
    if (position >= records_.size())
        throw eng::IndexOutOfRangeException("Master table position " + std::to_string(position) +
                                            " is past its " + std::to_string(records_.size()) + " records");
    return *records_[position];
}

std::size_t RecordDictionaryBase::PlaceOf(std::int32_t id) const {
    auto it = positions_.find(id);
    if (it == positions_.end())
        throw eng::KeyNotFoundException("Master table has no record with id " + std::to_string(id));
    return it->second;
}

bool RecordDictionaryBase::Put(std::unique_ptr<MasterRecord> record) {
    const std::int32_t id = record->GetId();
    auto [it, inserted] = positions_.try_emplace(id, static_cast<std::uint32_t>(records_.size()));
    if (!inserted) {
        records_[it->second] = std::move(record);
        return false;
    }
    records_.push_back(std::move(record));
    return true;
}

void RecordDictionaryBase::Reserve(std::size_t count) {
    records_.reserve(count);
    positions_.reserve(count);
}

void RecordDictionaryBase::Clear() {
    for (auto& record : records_)
        record->Clear();
    records_.clear();
    positions_.clear();
}

}  // namespace game
