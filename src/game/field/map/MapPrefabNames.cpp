/*
 * Looks up the prefab name for a registry group in a fixed table built on first use. An unknown
 * key throws instead of giving an empty name, and returned references point into that static
 * table.
 */
#include "game/field/map/MapPrefabNames.h"

#include "engine/core/Errors.h"

namespace game {

const std::map<std::string, std::string>& MapPrefabNames::Names() {
    static const std::map<std::string, std::string> names = {
        {"field_prefabs", "actor"},
        {"field_map", "map_root"},
        {"field_effects", "motion_effect"},
        {"field_entry", "entry_swirl"},
    };
    return names;
}

const std::string& MapPrefabNames::Get(const std::string& groupKey) {
    const auto& names = Names();
    const auto found = names.find(groupKey);
    if (found == names.end())
        throw eng::KeyNotFoundException("MapPrefabNames: no warm-up prefab for the group '" + groupKey + "'");
    return found->second;
}

}  // namespace game
