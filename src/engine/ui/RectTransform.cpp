/*
 * Works out a rectangle's size on demand by asking up the chain of rect-transform parents, so a
 * change in a parent shows in its stretched children at the next call.
 */
#include "engine/ui/RectTransform.h"

namespace eng {

Vector2 RectTransform::ParentSize() const {
    if (const auto* parent = dynamic_cast<const RectTransform*>(parent_)) {
        const Rect r = parent->rect();
        return {r.width, r.height};
    }
    return {0.0f, 0.0f};
}

Rect RectTransform::rect() const {
    const Vector2 parent = ParentSize();
    const float width = parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

// In a parent 200 wide with anchors from 0 to 0.5, a size of 150 stores 150 - 100 = 50, and rect()
// adds the 100 back.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
}

}  // namespace eng
