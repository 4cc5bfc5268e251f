#include "game/menu/grids/BackdropStrip.h"

#include <cstddef>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/assets/AssetNameListTableB.h"

namespace game::grids {

namespace {

// The landscape sprite is drawn at this many units per pixel.
constexpr float kPieceScale = 6.25f;

}  // namespace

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
    if (images.size() < 2 || !eng::Alive(images[0].get()) || !eng::Alive(images[1].get())) {
        eng::Debug::LogError(
            "Walking party: the backdrop strip lacks one of its two images; the backdrop "
            "stays as it is");
        return;
    }
    images[0]->set_sprite(sprite);
    images[1]->set_sprite(sprite);

    const eng::Vector2 size{sprite->rect().width * kPieceScale, sprite->rect().height * kPieceScale};
    eng::RectTransform* previous = nullptr;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        eng::RectTransform* piece = pieces[i].get();
        if (!eng::Alive(piece))
            continue;
        piece->set_sizeDelta(size);
        if (i == 0 || previous == nullptr) {
            piece->set_localPosition({0.0f, 0.0f, 0.0f});
        } else {
            piece->set_localPosition({previous->localPosition().x - piece->rect().width, 0.0f, 0.0f});
            if (ScrollingBackdrop* owner = backdrop.get(); eng::Alive(owner))
                owner->SetLeftEnd({piece->localPosition().x, piece->localPosition().y});
        }
        previous = piece;
    }
}

}  // namespace game::grids
