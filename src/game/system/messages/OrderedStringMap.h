#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A string-to-string dictionary that enumerates in insertion order; replacing a value keeps the entry's
// place. Keys compare by exact (ordinal) equality.
class OrderedStringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    // Null when absent.
    const std::string* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const std::string& key) const { return index_.contains(key); }

    // Adds the entry, or replaces the value of the key in place.
    void Set(const std::string& key, std::string value) {
        if (auto it = index_.find(key); it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    // Adds the entry unless the key is present; answers whether it was added.
    bool TryAdd(const std::string& key, std::string value) {
        if (index_.contains(key))
            return false;
        Set(key, std::move(value));
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace game
