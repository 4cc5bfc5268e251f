#pragma once

#include "engine/math/Bounds.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A sprite's box in its own units: its rectangle over the pixels per unit, placed so that the pivot sits
// at the origin.
inline Bounds SpriteBounds(const Sprite& sprite) {
    const float ppu = sprite.pixelsPerUnit() > 0.0f ? sprite.pixelsPerUnit() : 1.0f;
    const Vector3 size(sprite.rect().width / ppu, sprite.rect().height / ppu, 0.0f);
    return Bounds(Vector3((0.5f - sprite.pivot().x) * size.x, (0.5f - sprite.pivot().y) * size.y, 0.0f),
                  size);
}

}  // namespace eng
