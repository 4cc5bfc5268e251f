#pragma once

#include <map>
#include <string>

namespace game {

// The field's warm-up prefabs: for each registry group key, the name of the prefab in that group the map
// code instantiates once before a map needs it. Entries of the sample's registry.
class MapPrefabNames {
public:
    MapPrefabNames() = delete;

    static const std::map<std::string, std::string>& Names();
    // KeyNotFoundException naming a key the table does not have.
    static const std::string& Get(const std::string& groupKey);
};

}  // namespace game
