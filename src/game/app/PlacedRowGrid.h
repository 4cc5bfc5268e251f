#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The rows a list panel makes from its row prefab at run time under this object, laid out where the pointer
// reaches them: the n-th child at (column * columnPitch, -line * rowPitch), `columns` to a line, each given a
// face of width by height that takes the pointer for the row's button (its texts do not, so a long name never
// takes a click meant for the row beside it). A row made later is placed by the next frame's pass. Main
// thread only.
class PlacedRowGrid final : public eng::MonoBehaviour {
public:
    std::int32_t columns = 1;
    float rowPitch = 40.0f;
    float columnPitch = 300.0f;
    float width = 290.0f;
    float height = 36.0f;

    // Every child placed and given its face now.
    void PlaceRows();

    void LateUpdate() override { PlaceRows(); }
    std::string TypeName() const override { return "PlacedRowGrid"; }
};

}  // namespace game
