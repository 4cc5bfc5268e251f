/*
 * Puts one sprite on the strip's two images, lets ScrollingTiles place the pieces and passes the
 * resulting left end to the ScrollingBackdrop. Both checks come before the first write, so a
 * failed check leaves images, pieces and backdrop untouched.
 */
#include "game/menu/grids/BackdropStrip.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/save/ScrollingTiles.h"
#include "game/system/assets/AssetNameListTableB.h"

namespace game::grids {

void BackdropStrip::LoadAndLayout() {
    eng::Sprite* sprite = AssetNameListTableB::GetDirect<eng::Sprite>(AssetNameListTableB::kLayoutGroup,
                                                                      AssetNameListTableB::kBackdropName);
    if (!eng::Alive(sprite)) {
        eng::Debug::LogError(
            fmt::format("Walking party: the backdrop sprite '{}' / '{}' is not loaded; the "
                        "backdrop stays as it is",
                        AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kBackdropName));
        return;
    }
    // The size test has to come first because the indexing after it needs two entries. Further
    // images are ignored.
    if (images.size() < 2 || !eng::Alive(images[0].get()) || !eng::Alive(images[1].get())) {
        eng::Debug::LogError(
            "Walking party: the backdrop strip lacks one of its two images; the backdrop "
            "stays as it is");
        return;
    }
    images[0]->set_sprite(sprite);
    images[1]->set_sprite(sprite);

    // Layout may answer without a value; the backdrop then keeps its left end, although both
    // images already have the sprite.
    if (const std::optional<eng::Vector2> leftEnd = ScrollingTiles::Layout(*sprite, pieces))
        if (ScrollingBackdrop* owner = backdrop.get(); eng::Alive(owner))
            owner->SetLeftEnd(*leftEnd);
}

}  // namespace game::grids
