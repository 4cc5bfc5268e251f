/*
 * Finds the lowest and highest v in a sprite's texture coordinates and writes such a pair into a
 * renderer's material.
 */
#include "game/field/actors/SpriteUvRange.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

namespace game {

SpriteVRange VRangeOf(const eng::Sprite* sprite) {
    if (sprite == nullptr)
        return {};
    const std::vector<eng::Vector2> points = sprite->uv();
    if (points.empty())
        return {};
    // Starts from the first point, because a range begun at 0 and 1 could not narrow: v values
    // 0.25, 0.5 and 0.75 give 0.25 to 0.75.
    SpriteVRange range{points.front().y, points.front().y};
    for (const eng::Vector2& p : points) {
        range.min = std::min(range.min, p.y);
        range.max = std::max(range.max, p.y);
    }
    return range;
}

void ApplyVRange(eng::SpriteRenderer* renderer, const SpriteVRange& range) {
    if (renderer == nullptr)
        return;
    eng::Material* material = renderer->material();
    material->SetFloat("_UvMin", range.min);
    material->SetFloat("_UvMax", range.max);
}

}  // namespace game
