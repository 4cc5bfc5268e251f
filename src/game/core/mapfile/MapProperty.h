#pragma once

#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// One custom property of a map file record: its name, its type name and its value, written as text.
struct MapProperty {
    std::string name;
    std::string type;
    std::string value;
};

FIELDS(MapProperty, name, type, value);

}  // namespace game
