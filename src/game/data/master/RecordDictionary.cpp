/*
 * Keeps the records of a master table in one vector in file order, with a hash index from id to
 * vector position beside it. Put asks the index where a record belongs, then appends it or
 * overwrites the earlier one; look-ups by id go through the index to the vector. Positions stay
 * valid because records are only appended, replaced in place or dropped together.
 */
#include "game/data/master/RecordDictionary.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

std::pair<std::uint32_t, bool> RecordIdIndex::Insert(std::int32_t id, std::uint32_t position) {
    // Growing before the probe keeps empty slots in the table, and the loop below ends only at an
    // empty slot or the same id. With 16 slots and 8 ids, the next call sees 18 > 16 and rebuilds
    // to 32, even when its id is already present.
    if ((size_ + 1) * 2 > slots_.size())
        Rebuild(std::max<std::size_t>(16, slots_.size() * 2));
    for (std::size_t i = Home(id);; i = (i + 1) & mask_) {
        Slot& slot = slots_[i];
        if (slot.position == kEmpty) {
            slot = {id, position};
            ++size_;
            return {position, true};
        }
        if (slot.id == id)
            return {slot.position, false};
    }
}

void RecordIdIndex::Reserve(std::size_t count) {
    std::size_t capacity = 16;
    while (capacity < count * 2)
        capacity *= 2;
    if (capacity > slots_.size())
        Rebuild(capacity);
}

void RecordIdIndex::Rebuild(std::size_t capacity) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity, Slot{0, kEmpty}));
    mask_ = capacity - 1;
    // Ends as 32 minus log2 of the capacity: 16 slots give 28, so Home takes the top 4 bits of its
    // product.
    shift_ = 32;
    for (std::size_t c = capacity; c > 1; c >>= 1)
        --shift_;
    size_ = 0;
    for (const Slot& slot : old)
        if (slot.position != kEmpty)
            Insert(slot.id, slot.position);
}

void RecordIdIndex::Clear() {
    slots_.clear();
    mask_ = 0;
    shift_ = 32;
    size_ = 0;
}

RecordDictionaryBase::RecordDictionaryBase() = default;
RecordDictionaryBase::~RecordDictionaryBase() = default;

const MasterRecord& RecordDictionaryBase::RecordAt(std::size_t position) const {
    if (position >= records_.size())
        throw eng::IndexOutOfRangeException("Master table position " + std::to_string(position) +
                                            " is past its " + std::to_string(records_.size()) + " records");
    return *records_[position];
}

std::size_t RecordDictionaryBase::PlaceOf(std::int32_t id) const {
    const std::uint32_t* position = positions_.Find(id);
    if (position == nullptr)
        throw eng::KeyNotFoundException("Master table has no record with id " + std::to_string(id));
    return *position;
}

bool RecordDictionaryBase::Put(std::unique_ptr<MasterRecord> record) {
    const std::int32_t id = record->GetId();
    const auto [position, inserted] = positions_.Insert(id, static_cast<std::uint32_t>(records_.size()));
    if (!inserted) {
        records_[position] = std::move(record);
        return false;
    }
    records_.push_back(std::move(record));
    return true;
}

void RecordDictionaryBase::Reserve(std::size_t count) {
    records_.reserve(count);
    positions_.Reserve(count);
}

void RecordDictionaryBase::Clear() {
    // The records' columns lie in the arena, so the arena is emptied last.
    for (auto& record : records_)
        record->Clear();
    records_.clear();
    positions_.Clear();
    columns_.Clear();
}

}  // namespace game
