#pragma once

#include <map>

namespace game {

// A cache of values by key, its dictionary made empty with the cache (never absent); filling and reading it
// is its owner's business.
template <class Key, class Value>
class KeyedCache {
public:
    std::map<Key, Value>& GetEntries() { return entries_; }
    const std::map<Key, Value>& GetEntries() const { return entries_; }

private:
    std::map<Key, Value> entries_;
};

}  // namespace game
