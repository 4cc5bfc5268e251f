#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordDictionary.h"

namespace game {

// Finds the content record that refers to a record of another table, by (content kind, referred id): the
// content record of an item, of an ability, ... Built once master data has loaded.
class RecordGroupIndex {
public:
    using Index = std::map<std::int32_t, std::unordered_map<std::int32_t, const ContentRecord*>>;

    RecordGroupIndex() : index_(std::make_unique<Index>()) {}

    // Every content kind gets an entry, possibly empty; a later content record with the same kind and
    // referred id replaces an earlier one. Null contents (the table did not load) gives empty entries.
    void Build(const RecordDictionary<ContentRecord>* contents);
    // Empties the index and drops it; GetIndex then throws until the next Build.
    void Clear();
    void Dispose() { Clear(); }

    // InvalidOperationException after Clear.
    const Index& GetIndex() const;
    // Null when the kind or the referred id has no entry.
    const ContentRecord* Find(std::int32_t contentKind, std::int32_t referredId) const;

private:
    std::unique_ptr<Index> index_;
};

}  // namespace game
