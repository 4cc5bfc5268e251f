#pragma once

#include <string>
#include <vector>

namespace game {

// One set of assets a run preloads: the asset names every character group may hold and those of the common
// group.
struct AssetSetEntry {
    std::string key;
    std::vector<std::string> groupNames;
    struct Common {
        std::vector<std::string> commonNames;
    } common;
};

}  // namespace game
