#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/master/RecordColumnArena.h"

namespace game {

class MasterRecord;

// The positions of a table's records by id: open addressing with linear probing over a power-of-two table
// kept at most half full (one flat array, no allocation per record).
class RecordIdIndex {
public:
    // Null when no position is stored for the id.
    const std::uint32_t* Find(std::int32_t id) const {
        if (slots_.empty())
            return nullptr;
        for (std::size_t i = Home(id);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.position == kEmpty)
                return nullptr;
            if (slot.id == id)
                return &slot.position;
        }
    }
    // Stores the position under the id unless the id has one already; answers the stored position and
    // whether it was this one.
    std::pair<std::uint32_t, bool> Insert(std::int32_t id, std::uint32_t position);
    // Room for `count` ids without growing.
    void Reserve(std::size_t count);
    void Clear();
    std::size_t size() const { return size_; }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Slot {
        std::int32_t id;
        std::uint32_t position;
    };
    std::size_t Home(std::int32_t id) const {
        // Fibonacci hashing: ids that follow one another land far apart.
        return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * 0x9E3779B9u) >> shift_) & mask_;
    }
    void Rebuild(std::size_t capacity);

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    unsigned shift_ = 32;
    std::size_t size_ = 0;
};

// The records of one table by id, kept in file order: found by id or by position, enumerated in the order
// the table lists them (callers rely on that order and on "the first match").
class RecordDictionaryBase {
public:
    RecordDictionaryBase();
    RecordDictionaryBase(const RecordDictionaryBase&) = delete;
    RecordDictionaryBase& operator=(const RecordDictionaryBase&) = delete;
    virtual ~RecordDictionaryBase();

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    bool Contains(std::int32_t id) const { return positions_.Find(id) != nullptr; }
    // Null when no record has the id.
    const MasterRecord* FindRecord(std::int32_t id) const {
        const std::uint32_t* position = positions_.Find(id);
        return position == nullptr ? nullptr : records_[*position].get();
    }
    // IndexOutOfRangeException for a position past the end.
    const MasterRecord& RecordAt(std::size_t position) const;
    // The position of the record with the id; KeyNotFoundException when none has it.
    std::size_t PlaceOf(std::int32_t id) const;

    // Adds the record under its id. A record whose id is present already replaces the earlier one in its
    // place; answers false then.
    bool Put(std::unique_ptr<MasterRecord> record);
    void Reserve(std::size_t count);
    // Drops the columns of every record and every record.
    void Clear();
    // Where the records parsed into this table keep their columns.
    RecordColumnArena& ColumnStorage() { return columns_; }

protected:
    // Declared first: the records point into it, so it goes after them.
    RecordColumnArena columns_;
    std::vector<std::unique_ptr<MasterRecord>> records_;
    RecordIdIndex positions_;
};

// The records of a table of record class C.
template <class C>
class RecordDictionary final : public RecordDictionaryBase {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = C;
        using difference_type = std::ptrdiff_t;
        using pointer = const C*;
        using reference = const C&;

        const_iterator() = default;
        explicit const_iterator(typename std::vector<std::unique_ptr<MasterRecord>>::const_iterator it)
            : it_(it) {}
        reference operator*() const { return static_cast<const C&>(**it_); }
        pointer operator->() const { return static_cast<const C*>(it_->get()); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++it_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.it_ == b.it_; }

    private:
        typename std::vector<std::unique_ptr<MasterRecord>>::const_iterator it_;
    };

    const_iterator begin() const { return const_iterator(records_.begin()); }
    const_iterator end() const { return const_iterator(records_.end()); }

    // Null when no record has the id.
    const C* Find(std::int32_t id) const { return static_cast<const C*>(FindRecord(id)); }
    // The record at a position in file order; IndexOutOfRangeException past the end.
    const C& At(std::size_t position) const { return static_cast<const C&>(RecordAt(position)); }
    // The first record, in file order, for which pred holds; null when none does.
    template <class Pred>
    const C* FindFirst(Pred&& pred) const {
        for (const C& record : *this)
            if (pred(record))
                return &record;
        return nullptr;
    }
};

}  // namespace game
