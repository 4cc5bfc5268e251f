#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconCell;
class IMapIconSource;

// The parts of the map screen's detail panel: its root, the name, the icon cells and the four numbers.
// Main thread only.
class MapPlaceDetailView : public eng::MonoBehaviour {
public:
    // Hides the panel, empties the name and the last two numbers, and gives every cell its key's sprite at
    // three times its size.
    void FillIcons(IMapIconSource* iconSet);
    // Every cell hidden, then for each key the first cell of that key shown.
    void ShowOnly(const std::vector<std::int32_t>& keys);

    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> nameLabel;
    std::vector<eng::Ref<IconCell>> iconCells;
    eng::Ref<eng::Text> number1;
    eng::Ref<eng::Text> number2;
    eng::Ref<eng::Text> number3;
    eng::Ref<eng::Text> number4;

    std::string TypeName() const override { return "MapPlaceDetailView"; }
};

}  // namespace game
