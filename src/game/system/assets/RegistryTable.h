#pragma once

#include <memory>
#include <string_view>

#include "game/system/assets/ObjectRegistry.h"

namespace game {

// Reader of the registry table, the JSON text asset that tells the object registry where every asset lives.
// Shape (one list of key/value pairs per level, as the engine's field mapping writes a dictionary):
//
//     {"entries": [{"key": "master", "value": <group>}, ...]}
//     group: {"entries": [{"key": "item", "value": "master/item"}, ...]}
//
// A group may be written as the JSON text of its object (the mapping's own form) or inline as the object
// itself, which is how the bundled data writes it so that people can read and edit it.
class RegistryTable {
public:
    // Groups and names in file order. Text that is not JSON of this shape raises ArgumentException; a group
    // or a name listed twice is a data error (ArgumentException naming it).
    static std::unique_ptr<RegistryStore> Parse(std::string_view text);
};

}  // namespace game
