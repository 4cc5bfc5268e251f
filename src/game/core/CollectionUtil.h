#pragma once

namespace game {

// Container helpers of the game.
class CollectionUtil {
public:
    CollectionUtil() = delete;

    // One entry per key found in a or b. A key present in both keeps a's value: the first entry of a key
    // wins, so a caller merging several dictionaries lists them from the most to the least authoritative.
    // Works with std::map and std::unordered_map alike.
    template <class Map>
    static Map MergeDictionaries(const Map& a, const Map& b) {
        Map merged(a);
        for (const auto& [key, value] : b)
            merged.try_emplace(key, value);
        return merged;
    }
};

}  // namespace game
