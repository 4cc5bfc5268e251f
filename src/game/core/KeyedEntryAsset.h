#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A data asset of entries keyed by a text. Lookups take the first entry of the key; an asset without an
// entry list answers false, null and 0.
class KeyedEntryAsset {
public:
    struct Entry {
        std::string key;
        std::shared_ptr<void> value;
        std::uint8_t byte = 0;
    };

    std::optional<std::vector<Entry>> entries;

    bool Contains(const std::string& key) const { return First(key) != nullptr; }
    // The value of the key's first entry; null when there is none.
    std::shared_ptr<void> Find(const std::string& key) const {
        const Entry* entry = First(key);
        return entry != nullptr ? entry->value : nullptr;
    }
    // The byte of the key's first entry; 0 when there is none.
    std::uint8_t GetByte(const std::string& key) const {
        const Entry* entry = First(key);
        return entry != nullptr ? entry->byte : std::uint8_t{0};
    }

private:
    const Entry* First(const std::string& key) const {
        if (!entries)
            return nullptr;
        for (const Entry& entry : *entries)
            if (entry.key == key)
                return &entry;
        return nullptr;
    }
};

}  // namespace game
