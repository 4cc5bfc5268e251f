#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/field/map/DecodedMapCell.h"

namespace game {

// The component on a built map's root object: the decoded cell layers it was given (the collision cells
// with the flag set, the variable cells without it) and the callback that hands it the values of its cell
// objects.
class MapRootComponent : public eng::MonoBehaviour {
public:
    using Cells = std::shared_ptr<std::vector<std::shared_ptr<DecodedMapCell>>>;
    using CellObjectCallback = std::function<void(const std::string& key, std::int32_t value)>;

    void SetCells(Cells cells, bool collision, CellObjectCallback callback) {
        if (collision) {
            collisionCells = std::move(cells);
        } else {
            variableCells = std::move(cells);
            onCellObject = std::move(callback);
        }
    }
    std::string TypeName() const override { return "MapRootComponent"; }

    Cells collisionCells;
    Cells variableCells;
    CellObjectCallback onCellObject;
};

}  // namespace game
