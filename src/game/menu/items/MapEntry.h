#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Sprite;
}

namespace game::items {

// One entry of the map viewer: a point (the current entry or an extra one, listed and marked while shown)
// or a place (listed while visited, marked while visited or when every marker is shown). The screen's
// opener fills it; the list and the marker panel only read it and compare entries by identity.
struct MapEntry {
    std::int32_t id = 0;
    // Places with 0 are not listed; the screen finds the place to preselect by it.
    std::int32_t placeId = 0;
    std::int32_t group = 0;
    // The marker's sprite key; 0 also shows the label in its plain form (no variables).
    std::int32_t iconValue = 0;
    // The marker's sprite key of a place not visited yet.
    std::int32_t otherIconValue = 0;
    std::string labelKey;
    // Map picture units, y growing downwards.
    float x = 0.0f;
    float y = 0.0f;
    bool shown = false;
    bool visited = false;
    bool arrowHidden = false;
    // Index into the markers' four arrow angles.
    std::int32_t direction = 0;
    // What the detail pane shows of a place: its four numbers and the icon ids of its attributes.
    std::array<std::int32_t, 4> numbers{};
    std::vector<std::int32_t> attributes;
};

// The markers' sprites by icon key.
using MapSpriteDictionary = std::map<std::int32_t, eng::Ref<eng::Sprite>>;

// The detail pane's attribute pairs: attribute position to icon id.
using MapAttributePairs = std::map<std::int32_t, std::int32_t>;

}  // namespace game::items
