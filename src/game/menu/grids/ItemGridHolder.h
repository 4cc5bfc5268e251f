#pragma once

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/grids/ItemGrid.h"

namespace game {

class ItemGridItem;

// Gives a screen's parts the items of the screen's grid. Main thread only.
class ItemGridHolder : public eng::MonoBehaviour {
public:
    // The held grid's items; NullReferenceException without a grid.
    const std::vector<eng::Ref<ItemGridItem>>& GetItems() const {
        if (!eng::Alive(grid.get()))
            throw eng::NullReferenceException("ItemGridHolder: no item grid");
        return grid->items;
    }

    // Scene setting.
    eng::Ref<ItemGrid> grid;

    std::string TypeName() const override { return "ItemGridHolder"; }
};

}  // namespace game
