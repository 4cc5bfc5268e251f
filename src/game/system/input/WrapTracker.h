#pragma once

#include "engine/math/Vector.h"

namespace game {

// Turns a position on a map that loops at its edges (it jumps by a whole map size when it crosses one) into
// a continuous one: it counts the map sizes crossed on each tracked axis and adds them back, so a camera or
// a scrolling texture that follows the result never jumps. The result is measured from the map's lower left
// corner (the wrapped position plus half the map size) and has a constant offset added.
class WrapTracker {
public:
    // The size in tiles of 16 pixels.
    WrapTracker(const eng::Vector2& sizeInTiles, const eng::Vector2& offset, bool trackX, bool trackY);

    // The continuous position of a wrapped one (pixels), plus the offset. A move of half the map size or
    // more since the previous call on a tracked axis counts as a crossing; the first call counts none.
    eng::Vector2 Update(const eng::Vector2& wrapped);

    const eng::Vector2& GetSize() const { return size_; }
    const eng::Vector2& GetCrossings() const { return crossings_; }

private:
    eng::Vector2 Continuous(const eng::Vector2& wrapped) const;

    eng::Vector2 size_;
    eng::Vector2 crossings_{0.0f, 0.0f};
    eng::Vector2 previous_{0.0f, 0.0f};
    eng::Vector2 offset_;
    bool trackX_;
    bool trackY_;
    bool hasPrevious_ = false;
};

}  // namespace game
