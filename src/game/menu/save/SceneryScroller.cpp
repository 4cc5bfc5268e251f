#include "game/menu/save/SceneryScroller.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/AssetNameListTableB.h"

namespace game {

eng::Sprite* SceneryStrip::ResolveSprite() const {
    return AssetNameListTableB::GetDirect<eng::Sprite>(AssetNameListTableB::kCommonGroup, kSpriteName);
}

void SceneryStrip::Layout() {
    eng::Sprite* sprite = ResolveSprite();
    if (sprite == nullptr) {
        eng::Debug::LogError(std::string("SceneryStrip: the scenery sprite ") + kSpriteName +
                             " is not loaded; the scenery stays as it is");
        return;
    }
    for (const auto& image : images)
        if (eng::Image* shown = image.get(); eng::Alive(shown))
            shown->set_sprite(sprite);
    const eng::Vector2 size{sprite->rect().width * kPixelScale, sprite->rect().height * kPixelScale};
    eng::RectTransform* previous = nullptr;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        eng::RectTransform* tile = tiles[i].get();
        if (!eng::Alive(tile))
            continue;
        tile->set_sizeDelta(size);
        if (previous == nullptr) {
            tile->set_localPosition({0.0f, 0.0f, 0.0f});
        } else {
            const eng::Vector3 at{previous->localPosition().x - tile->rect().width, 0.0f, 0.0f};
            tile->set_localPosition(at);
            if (SceneryScroller* owner = scroller.get(); eng::Alive(owner))
                owner->set_tileEnd({at.x, at.y});
        }
        previous = tile;
    }
}

void SceneryScroller::Initialize() {
    rect_ = dynamic_cast<eng::RectTransform*>(transform());
    paused_ = true;
    if (SceneryStrip* laid = strip.get(); eng::Alive(laid))
        laid->Layout();
}

void SceneryScroller::MoveTiles(float distance) {
    SceneryStrip* laid = strip.get();
    if (!eng::Alive(laid))
        return;
    for (const auto& tile : laid->tiles)
        if (eng::RectTransform* moved = tile.get(); eng::Alive(moved))
            moved->set_localPosition({moved->localPosition().x + distance, 0.0f, 0.0f});
}

void SceneryScroller::Advance(float deltaTime) {
    if (paused_) {
        step_ = 0.0f;
        return;
    }
    step_ = speed_ * deltaTime;
    MoveTiles(step_);
    WrapTiles();
}

void SceneryScroller::ScrollOnce(float deltaTime) {
    step_ = speed_ * deltaTime;
    MoveTiles(step_);
}

void SceneryScroller::WrapTiles() {
    SceneryStrip* laid = strip.get();
    if (!eng::Alive(laid))
        return;
    const float stageWidth = eng::Alive(rect_.get()) ? rect_->rect().width : 0.0f;
    auto& tiles = laid->tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        eng::RectTransform* tile = tiles[i].get();
        eng::RectTransform* other = tiles[i == 0 ? 1 : 0].get();
        if (!eng::Alive(tile) || !eng::Alive(other))
            continue;
        const float width = tile->rect().width;
        const eng::Vector3 at = tile->localPosition();
        if (at.x >= width / 2.0f + stageWidth / 2.0f)
            tile->set_localPosition({other->localPosition().x - width, at.y, at.z});
    }
}

}  // namespace game
