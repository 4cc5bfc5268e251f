#pragma once

#include <cstdint>
#include <string>

namespace game {

// One place of a map screen: a marker on the picture and a row of the list while shown. The place where
// the party stands turns its marker to the party's facing.
struct MapScreenPlace {
    std::int32_t groupId = 0;
    std::int32_t linkId = 0;
    // Also chooses how the name is looked up: 0 plainly, any other with variable substitution.
    std::int32_t iconIndex = 0;
    float x = 0.0f;
    float y = 0.0f;
    bool shown = true;
    // A still place's icon does not animate.
    bool still = false;
    // 0 to 3.
    std::int32_t facing = 0;
    std::string nameKey;
};

}  // namespace game
