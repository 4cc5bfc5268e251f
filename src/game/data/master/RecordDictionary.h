#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace game {

class MasterRecord;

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
    bool Contains(std::int32_t id) const { return positions_.contains(id); }
    // Null when no record has the id.
    const MasterRecord* FindRecord(std::int32_t id) const {
        auto it = positions_.find(id);
        return it == positions_.end() ? nullptr : records_[it->second].get();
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

protected:
    std::vector<std::unique_ptr<MasterRecord>> records_;
    std::unordered_map<std::int32_t, std::uint32_t> positions_;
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
