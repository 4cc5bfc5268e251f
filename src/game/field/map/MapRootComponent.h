#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "game/field/map/DecodedMapCell.h"

namespace game {

// The component on a built map's root object: the decoded cell layers it was given (the collision cells
// with the flag set, the variable cells without it) and the callback that hands it the values of its cell
// objects. The cell layers of sorting layers 9, 10 and 11 each have an object under the root (made with the
// first cells), which the field shows and hides together.
class MapRootComponent : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kFirstCellLayer = 9;
    static constexpr std::int32_t kCellLayerCount = 3;

    using Cells = std::shared_ptr<std::vector<std::shared_ptr<DecodedMapCell>>>;
    using CellObjectCallback = std::function<void(const std::string& key, std::int32_t value)>;

    void SetCells(Cells cells, bool collision, CellObjectCallback callback) {
        MakeLayerObjects();
        if (collision) {
            collisionCells = std::move(cells);
        } else {
            variableCells = std::move(cells);
            onCellObject = std::move(callback);
        }
    }
    // The cell layer object of sorting layer 9, 10 or 11; null for another layer or before any cells.
    eng::GameObject* GetLayerObject(std::int32_t sortingLayer) const {
        const std::int32_t index = sortingLayer - kFirstCellLayer;
        return index >= 0 && index < kCellLayerCount ? layerObjects_[static_cast<std::size_t>(index)].get()
                                                     : nullptr;
    }
    std::string TypeName() const override { return "MapRootComponent"; }

    Cells collisionCells;
    Cells variableCells;
    CellObjectCallback onCellObject;

private:
    void MakeLayerObjects() {
        for (std::int32_t i = 0; i < kCellLayerCount; ++i) {
            eng::Ref<eng::GameObject>& object = layerObjects_[static_cast<std::size_t>(i)];
            if (object)
                continue;
            object = eng::GameObject::Create("CellLayer" + std::to_string(kFirstCellLayer + i));
            object->transform()->SetParent(transform(), false);
        }
    }

    std::array<eng::Ref<eng::GameObject>, kCellLayerCount> layerObjects_;
};

}  // namespace game
