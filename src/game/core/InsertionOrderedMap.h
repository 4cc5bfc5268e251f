#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Errors.h"

namespace game {

// A small dictionary that lists its keys in the order each was first set, for tables whose order is part of
// the game's behaviour (a character's equipment slots are optimised and cleared in the order they were first
// filled; a battle's results are shown, applied and answered target by target in the order they were made,
// never in the order of the units' addresses). Setting a key it holds keeps the key's place. Lookups walk the
// entries, so it suits a handful of keys, not large tables. The interface is the part of std::map's the game
// uses.
template <class K, class V>
class InsertionOrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    InsertionOrderedMap() = default;
    // The pairs in the order given; a repeated key keeps its first value, as a map built from the list would.
    InsertionOrderedMap(std::initializer_list<value_type> pairs) {
        for (const value_type& pair : pairs)
            emplace(pair.first, pair.second);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&key](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&key](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // KeyNotFoundException when the key is not held, naming it when it is a printable value (an object's
    // address is not named: it would differ from one run to the next).
    V& at(const K& key) {
        const auto it = find(key);
        if (it != end())
            return it->second;
        if constexpr (fmt::is_formattable<K>::value)
            throw eng::KeyNotFoundException(fmt::format("No entry for the key {}", key));
        else
            throw eng::KeyNotFoundException("No entry for the key");
    }
    const V& at(const K& key) const { return const_cast<InsertionOrderedMap&>(*this).at(key); }

    // The key's value; a key not held is added last with a default value.
    V& operator[](const K& key) {
        const auto it = find(key);
        if (it != end())
            return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    // Adds the pair last unless the key is held; answers where the key is and whether it was added.
    std::pair<iterator, bool> emplace(const K& key, V value) {
        const auto it = find(key);
        if (it != end())
            return {it, false};
        entries_.emplace_back(key, std::move(value));
        return {entries_.end() - 1, true};
    }

    // Removes the key; answers how many entries went (0 or 1).
    std::size_t erase(const K& key) {
        const auto it = find(key);
        if (it == end())
            return 0;
        entries_.erase(it);
        return 1;
    }

    friend bool operator==(const InsertionOrderedMap& a, const InsertionOrderedMap& b) {
        return a.entries_ == b.entries_;
    }

private:
    std::vector<value_type> entries_;
};

}  // namespace game
