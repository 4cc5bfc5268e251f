#pragma once

namespace eng {
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The vertical texture range of a sprite, which the field's body shaders clip against: the smallest and
// the largest v of its texture coordinates ((0, 1) without a sprite).
struct SpriteVRange {
    float min = 0.0f;
    float max = 1.0f;
};
SpriteVRange VRangeOf(const eng::Sprite* sprite);

// Writes the range into the renderer's material ("_UvMin", "_UvMax"); nothing without a renderer.
void ApplyVRange(eng::SpriteRenderer* renderer, const SpriteVRange& range);

}  // namespace game
