/*
 * Puts one sprite on the scenery's images, has ScrollingTiles size and place the tiles, and passes
 * the left end to the scroller. SceneryScroller calls this from its Initialize.
 */
#include "game/menu/save/SceneryStrip.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/ScrollingTiles.h"
#include "game/system/assets/AssetNameListTableB.h"

namespace game {

void SceneryStrip::Layout() {
    eng::Sprite* sprite = AssetNameListTableB::GetDirect<eng::Sprite>(AssetNameListTableB::kLayoutGroup,
                                                                      AssetNameListTableB::kBackdropName);
    // This test comes before any change, so a missing sprite leaves images, tiles and the tile end
    // untouched.
    if (!eng::Alive(sprite)) {
        eng::Debug::LogError(
            fmt::format("Parade: the scenery sprite '{}' / '{}' is not loaded; the scenery "
                        "stays as it is",
                        AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kBackdropName));
        return;
    }
    for (const eng::Ref<eng::Image>& image : images)
        if (eng::Image* shown = image.get(); eng::Alive(shown))
            shown->set_sprite(sprite);
    // With fewer than two live tiles there is no left end, and the scroller keeps its former tile
    // end.
    if (const std::optional<eng::Vector2> tileEnd = ScrollingTiles::Layout(*sprite, tiles))
        if (SceneryScroller* owner = scroller.get(); eng::Alive(owner))
            owner->SetTileEnd(*tileEnd);
}

}  // namespace game
