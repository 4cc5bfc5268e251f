#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonMapping.h"

namespace game {

// An asset of a map group that the builder requests as soon as the group's catalogue is ready.
struct MapCatalogAsset {
    // The type of an asset that loads as a texture; any other type loads as a text.
    static constexpr const char* kTextureType = "texture";
    std::string type;
    std::string name;

    // The name followed by the suffix.
    std::string NameWithSuffix(std::string_view suffix) const { return name + std::string(suffix); }
};

FIELDS(MapCatalogAsset, type, name);

}  // namespace game
