/*
 * Fits an icon to its sprite and picks which cells of a set are visible for a list of keys. The
 * cells' keys must be set before ShowFirstOfEach compares them.
 */
#include "game/ui/widgets/IconCell.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/UiExtensions.h"

namespace game {

void IconCell::SetIcon(eng::Sprite* sprite, float factor) {
    eng::Image* shown = image.get();
    // A null sprite leaves the earlier picture and size in place.
    if (!eng::Alive(shown) || sprite == nullptr)
        return;
    shown->set_sprite(sprite);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(shown->transform()))
        rect->set_sizeDelta({factor * sprite->rect().width, factor * sprite->rect().height});
}

void IconCell::ShowFirstOfEach(const std::vector<eng::Ref<IconCell>>& cells,
                               const std::vector<std::int32_t>& keys) {
    for (const eng::Ref<IconCell>& cell : cells)
        UiExtensions::SetComponentActive(cell.get(), false);
    for (const std::int32_t key : keys) {
        for (const eng::Ref<IconCell>& cell : cells) {
            if (eng::Alive(cell.get()) && cell->key == key) {
                UiExtensions::SetComponentActive(cell.get(), true);
                // Stopping here keeps duplicates hidden: cells keyed 5, 5, 7 with keys 5 and 7
                // show the first and third.
                break;
            }
        }
    }
}

}  // namespace game
