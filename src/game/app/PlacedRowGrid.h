#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The rows a list panel makes from its row prefab at run time under this object, laid out where the pointer
// reaches them: the n-th child at (column * columnPitch, -line * rowPitch), `columns` to a line, each given a
// face of width by height that takes the pointer for the row's button (its texts, on the row or on its parts,
// do not, so a long name never takes a click meant for the row beside it). A row made later is placed by the
// next frame's pass. Main thread only.
class PlacedRowGrid final : public eng::MonoBehaviour {
public:
    std::int32_t columns = 1;
    float rowPitch = 40.0f;
    float columnPitch = 300.0f;
    float width = 290.0f;
    float height = 36.0f;

    // Every child placed and given its face now.
    void PlaceRows();
    // The copier that a prefab holding a grid is copied with: the layout's settings, not the rows it placed.
    static void RegisterCopier();

    // Places the rows again only when the children have changed since the last pass.
    void LateUpdate() override {
        if (RowsChanged())
            PlaceRows();
    }
    std::string TypeName() const override { return "PlacedRowGrid"; }

private:
    // Whether the children (by instance id, in order) differ from those the last pass placed.
    bool RowsChanged() const;

    std::vector<int> placed_;
};

}  // namespace game
