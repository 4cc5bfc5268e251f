#pragma once

#include <cstdint>

#include "engine/math/Rect.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

// The shape of a collision cell by its kind, in cell units (0 to 1, y growing downwards from the cell's top
// edge like tile rows): kinds 2 to 5 are strips 1/32 of a tile wide along the top, right, bottom and left
// edge; every other kind is the whole cell.
class CellShapeUtil {
public:
    CellShapeUtil() = delete;

    // (xMin, yMin, width, height) of the kind's shape.
    static eng::Rect GetCellRect(std::int32_t kind);
    // Sizes and offsets the box (16 world units a cell, world y upwards) to the kind's shape.
    static void FitBoxCollider(std::int32_t kind, eng::BoxCollider2D& collider);
};

}  // namespace game
