#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace eng {

// The transform of UI objects: a rectangle placed by anchors (in the parent's unit square), a pivot, an
// anchored position and a size delta. Its size is the parent rectangle's size times the anchors' span plus
// the size delta; a rect transform whose parent is not one counts its parent's size as zero, so its size
// is its size delta.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    void set_anchorMin(const Vector2& v) { anchorMin_ = v; }
    const Vector2& anchorMax() const { return anchorMax_; }
    void set_anchorMax(const Vector2& v) { anchorMax_ = v; }
    const Vector2& pivot() const { return pivot_; }
    void set_pivot(const Vector2& v) { pivot_ = v; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(const Vector2& v) { anchoredPosition_ = v; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(const Vector2& v) { sizeDelta_ = v; }
    // The offset of the lower-left corner from the lower-left anchor; setting it keeps the upper-right
    // corner where it is.
    Vector2 offsetMin() const {
        return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
    }
    void set_offsetMin(const Vector2& v) {
        const Vector2 current = offsetMin();
        const Vector2 shift{v.x - current.x, v.y - current.y};
        sizeDelta_ = {sizeDelta_.x - shift.x, sizeDelta_.y - shift.y};
        anchoredPosition_ = {anchoredPosition_.x + shift.x * (1.0f - pivot_.x),
                             anchoredPosition_.y + shift.y * (1.0f - pivot_.y)};
    }

    // The rectangle in local space: origin -pivot * size.
    Rect rect() const;
    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    std::string TypeName() const override { return "RectTransform"; }

private:
    Vector2 ParentSize() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace eng
