#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace game {

class MasterData;

// A map from entry index to key code that keeps its insertion order (the order the settings block writes it
// in).
class IndexKeyMap {
public:
    void Set(std::int32_t index, std::int32_t keyCode);
    std::optional<std::int32_t> Get(std::int32_t index) const;
    bool Contains(std::int32_t index) const { return Get(index).has_value(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::int32_t, std::int32_t>> entries_;
};

// The two fixed default binding maps of the settings block and the key configuration screen: entry index to
// game-pad button key code (4 entries) and entry index to keyboard key code (14 entries). Each instance
// builds its own maps; the getters hand out the maps themselves, so a caller's change is the instance's.
class DefaultBindingMaps {
public:
    DefaultBindingMaps();

    const std::shared_ptr<IndexKeyMap>& GetPadMap() const { return padMap_; }
    const std::shared_ptr<IndexKeyMap>& GetKeyMap() const { return keyMap_; }

    // Whether some record of table 43 has int 1 equal to the value. Throws NullReferenceException without
    // master data and ArgumentNullException while the table is not loaded.
    static bool Table43HasValue(const MasterData* masterData, std::int32_t value);

private:
    std::shared_ptr<IndexKeyMap> padMap_;
    std::shared_ptr<IndexKeyMap> keyMap_;
};

}  // namespace game
