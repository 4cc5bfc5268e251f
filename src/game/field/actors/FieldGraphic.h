#pragma once

#include <cstdint>
#include <string>

namespace game {

// A field graphic: what an actor shows for one row of the field-graphic table (its asset name, the name's
// lower-case key and the row's variant). The map builder keeps one per asset name and variant; actors share
// it.
struct FieldGraphic {
    std::int32_t rowId = 0;
    std::string assetName;
    std::string key;
    std::int32_t variant = 0;
};

}  // namespace game
