/*
 * Maps a collision cell's kind to a rectangle inside the unit cell, then scales that rectangle to
 * a box collider's size and its offset from the cell's centre.
 */
#include "game/field/util/CellShapeUtil.h"

#include "engine/math/Mathf.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace game {

eng::Rect CellShapeUtil::GetCellRect(std::int32_t kind) {
    constexpr float kStrip = 1.0f / 32.0f;
    switch (kind) {
        case 2:
            return eng::Rect{0.0f, 0.0f, 1.0f, kStrip};
        case 3:
            return eng::Rect{1.0f - kStrip, 0.0f, kStrip, 1.0f};
        case 4:
            return eng::Rect{0.0f, 1.0f - kStrip, 1.0f, kStrip};
        case 5:
            return eng::Rect{0.0f, 0.0f, kStrip, 1.0f};
        default:
            return eng::Rect{0.0f, 0.0f, 1.0f, 1.0f};
    }
}

void CellShapeUtil::FitBoxCollider(std::int32_t kind, eng::BoxCollider2D& collider) {
    constexpr float kCell = 16.0f;
    const eng::Rect r = GetCellRect(kind);
    // The far edges tell which side a strip lies on: kind 2 ends at y = 1/32, giving size (16,
    // 0.5) and offset (0, 7.75), while kind 4 ends at y = 1 and gets (0, -7.75).
    const float xMax = r.x + r.width;
    const float yMax = r.y + r.height;
    const eng::Vector2 size{r.width * kCell, r.height * kCell};
    // Sign(0) is +1, so a whole cell's centred offsets come out as 0 from the (16 - 16) factor.
    collider.offset = eng::Vector2{eng::Mathf::Sign(xMax - 0.5f) * (kCell - size.x) * 0.5f,
                                   eng::Mathf::Sign(0.5f - yMax) * (kCell - size.y) * 0.5f};
    collider.size = size;
}

}  // namespace game
