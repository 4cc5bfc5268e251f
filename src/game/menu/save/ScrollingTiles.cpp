/*
 * Does the position arithmetic for a row of tiles that slides right without end. Layout places
 * them, and then Advance and Wrap are called in turn; the class keeps no state, so the tiles' own
 * positions carry everything from one frame to the next.
 */
#include "game/menu/save/ScrollingTiles.h"

#include <cstddef>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

std::optional<eng::Vector2> ScrollingTiles::Layout(const eng::Sprite& sprite, const Tiles& tiles) {
    // A sprite of 100 × 40 pixels gives tiles of 625 × 250, and two tiles then lie at x 0 and
    // -625.
    const eng::Vector2 size{sprite.rect().width * kTileScale, sprite.rect().height * kTileScale};
    std::optional<eng::Vector2> leftEnd;
    eng::RectTransform* previous = nullptr;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        eng::RectTransform* tile = tiles[i].get();
        if (!eng::Alive(tile))
            continue;
        tile->set_sizeDelta(size);
        // If tile 0 is missing, the first live tile takes the origin in its place.
        if (i == 0 || previous == nullptr) {
            tile->set_localPosition({0.0f, 0.0f, 0.0f});
        } else {
            tile->set_localPosition({previous->localPosition().x - tile->rect().width, 0.0f, 0.0f});
            leftEnd = eng::Vector2{tile->localPosition().x, tile->localPosition().y};
        }
        previous = tile;
    }
    return leftEnd;
}

bool ScrollingTiles::Advance(const Tiles& tiles, float step) {
    bool moved = false;
    for (const eng::Ref<eng::RectTransform>& ref : tiles) {
        eng::RectTransform* tile = ref.get();
        if (!eng::Alive(tile))
            continue;
        tile->set_localPosition({tile->localPosition().x + step, 0.0f, 0.0f});
        moved = true;
    }
    return moved;
}

void ScrollingTiles::Wrap(const Tiles& tiles, float stageWidth, WrapGap gap) {
    const std::size_t count = tiles.size();
    for (std::size_t i = 0; i < count; ++i) {
        eng::RectTransform* tile = tiles[i].get();
        // A lone tile has no partner and is never moved back.
        const std::size_t otherIndex = i == 0 ? 1 : 0;
        if (!eng::Alive(tile) || otherIndex >= count)
            continue;
        const eng::RectTransform* other = tiles[otherIndex].get();
        if (!eng::Alive(other))
            continue;
        const eng::Vector3 at = tile->localPosition();
        // With tiles 625 wide and a stage of 1000 the limit is 812.5: tile 0 at 815 with tile 1 at
        // 190 goes to 190 - 625 = -435. Measuring from the other tile, not from the limit, keeps
        // them edge to edge whatever the overshoot.
        if (at.x < 0.5f * tile->rect().width + 0.5f * stageWidth)
            continue;
        const float width = gap == WrapGap::OwnWidth ? tile->rect().width : other->rect().width;
        tile->set_localPosition({other->localPosition().x - width, at.y, 0.0f});
    }
}

}  // namespace game
