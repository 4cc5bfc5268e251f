#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// One item of an item grid, made from the grid's item prefab: set up once when it is made, then numbered
// by its place among the grid's active items. Main thread only.
class ItemGridItem : public eng::MonoBehaviour {
public:
    void Init() { initialized_ = true; }
    bool initialized() const { return initialized_; }

    // The item's place among the grid's active items; -1 until the grid numbers it.
    std::int32_t displayIndex = -1;

    std::string TypeName() const override { return "ItemGridItem"; }

private:
    bool initialized_ = false;
};

}  // namespace game
