#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// A member of one of a map catalogue entry's part lists: the key the parsed part is stored under, the name
// of its text asset in the catalogue's group, and its JSON carried inline (used instead of the asset when
// present).
struct MapPartRef {
    std::string key;
    std::string assetName;
    std::string text;

    bool HasInlineText() const { return !text.empty(); }
    // The routine number of a routine part: the decimal integer after the key's final underscore. A key
    // without one is a FormatException naming the key.
    std::int32_t GetRoutineNumber() const;
};

FIELDS(MapPartRef, key, assetName, text);

}  // namespace game
