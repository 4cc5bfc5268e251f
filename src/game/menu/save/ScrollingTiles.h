#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class RectTransform;
class Sprite;
}  // namespace eng

namespace game {

// The tile steps of an endless scrolling landscape, shared by both music players' scenery: the tiles are
// sized to the sprite's pixels × 6.25 and laid out leftwards from the origin, slide right by a step, and a
// tile whose centre has passed the right edge by half its width goes back to the left of the other tile.
class ScrollingTiles {
public:
    // The landscape sprite is drawn at this many units per pixel.
    static constexpr float kTileScale = 6.25f;

    // Which width a wrapping tile keeps from the other tile: its own, or the other tile's.
    enum class WrapGap { OwnWidth, OtherWidth };

    using Tiles = std::vector<eng::Ref<eng::RectTransform>>;

    // Sizes every live tile to the sprite × 6.25; tile 0 goes to the origin and each later one directly
    // left of the live tile before it. Answers the final placed tile's position when a tile after the
    // first was placed (the landscape's left end), else nothing. Missing tiles are skipped.
    static std::optional<eng::Vector2> Layout(const eng::Sprite& sprite, const Tiles& tiles);
    // Moves every live tile right by the step (y back to 0); false when no tile is alive.
    static bool Advance(const Tiles& tiles, float step);
    // Each tile in order whose x is at least half its width plus half the stage width goes to the other
    // tile's x less the chosen width, keeping its y. The other tile of tile 0 is tile 1, of every other
    // tile tile 0; tile 1's test sees where tile 0 went in the same pass.
    static void Wrap(const Tiles& tiles, float stageWidth, WrapGap gap);
};

}  // namespace game
