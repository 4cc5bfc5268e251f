#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace game {

// The suffix an object id adds to an asset name (AssetNames::ApplyIdVariant): a fixed table of the game's,
// filled once. Ids 621 and 684 share one suffix, 665, 666 and 681 another.
class AssetSuffixTable {
public:
    AssetSuffixTable() = delete;

    // The id's suffix; null for an id without one.
    static const std::string* Find(std::int32_t id);

private:
    static const std::unordered_map<std::int32_t, std::string>& Entries();
};

}  // namespace game
