/*
 * Holds a rectangle as a corner and a signed size, and derives its other properties from those
 * four floats. The far edges are computed as x + width and y + height when asked for, so they
 * cannot go stale, and the edge setters rewrite the size to match. Point and overlap tests compare
 * against these edges. The allowInverse overloads cope with negative sizes, Contains by testing
 * both directions and Overlaps by reordering copies through OrderMinMax.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace eng {

// An axis-aligned rectangle from its minimum corner and size. Width and height may be negative
// (an "inverted" rectangle); the min/max setters keep the opposite edge where it was.
// Equality is exact.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float newX, float newY, float newWidth, float newHeight)
        : x(newX), y(newY), width(newWidth), height(newHeight) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // Bounds become a corner and a size: (1, 2, 4, 6) gives x 1, y 2, width 3 and height 4.
    // Reversed bounds are kept as a negative size, not swapped.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = {newX, newY, newWidth, newHeight};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr void set_xMin(float value) {
        // The far edge must be read before x changes, because xMax() is computed from x. With x 2
        // and width 3, set_xMin(4) leaves xMax at 5 and width at 1.
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    constexpr void set_yMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    constexpr void set_xMax(float value) { width = value - x; }
    constexpr void set_yMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    // Moves the rectangle without resizing it, whereas set_min resizes it by moving one corner.
    constexpr void set_position(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void set_size(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr void set_center(const Vector2& value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr void set_min(const Vector2& value) {
        set_xMin(value.x);
        set_yMin(value.y);
    }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr void set_max(const Vector2& value) {
        set_xMax(value.x);
        set_yMax(value.y);
    }

    // The minimum edges are inside, the maximum edges outside. A Vector3 converts and its z is ignored.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // With allowInverse, a negative width or height counts as the mirrored rectangle.
    constexpr bool Contains(const Vector2& point, bool allowInverse) const {
        if (!allowInverse) {
            return Contains(point);
        }
        // With a negative width xMin() is the larger edge. For x 5 and width -3 the accepted range
        // is 2 < point.x <= 5, so the edge at x stays inside and the far edge outside, as in the
        // ordinary case.
        bool xAxis = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                     (width >= 0.0f && point.x >= xMin() && point.x < xMax());
        bool yAxis = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                     (height >= 0.0f && point.y >= yMin() && point.y < yMax());
        return xAxis && yAxis;
    }
    // Rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) {
            return Overlaps(other);
        }
        // The plain test relies on min <= max on both axes, so ordered copies are compared and
        // neither rectangle is changed.
        return OrderMinMax(*this).Overlaps(OrderMinMax(other));
    }

    static constexpr Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
        return {Mathf::Lerp(rect.x, rect.xMax(), normalized.x),
                Mathf::Lerp(rect.y, rect.yMax(), normalized.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& rect, const Vector2& point) {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect& l, const Rect& r) {
        return l.x == r.x && l.y == r.y && l.width == r.width && l.height == r.height;
    }

private:
    static constexpr Rect OrderMinMax(Rect rect) {
        if (rect.xMin() > rect.xMax()) {
            // The old minimum is saved because set_xMin overwrites x. For x 5 and width -3,
            // set_xMin(2) gives x 2 and width 0, then set_xMax(5) gives width 3.
            float temp = rect.xMin();
            rect.set_xMin(rect.xMax());
            rect.set_xMax(temp);
        }
        if (rect.yMin() > rect.yMax()) {
            float temp = rect.yMin();
            rect.set_yMin(rect.yMax());
            rect.set_yMax(temp);
        }
        return rect;
    }
};

}  // namespace eng
