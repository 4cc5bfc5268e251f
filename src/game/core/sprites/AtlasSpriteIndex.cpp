/*
 * Fills a name table with the sprites of atlases and later destroys them. The table pointer also
 * serves as the state: once Release has reset it, AddAtlas does nothing and lookups give null.
 */
#include "game/core/sprites/AtlasSpriteIndex.h"

#include <vector>

namespace game {

AtlasSpriteIndex::AtlasSpriteIndex(eng::SpriteAtlas* firstAtlas)
    : atlas_(firstAtlas), spritesByName_(std::make_unique<std::map<std::string, eng::Ref<eng::Sprite>>>()) {
    // The table must exist by now, since AddAtlas returns at once without it.
    AddAtlas(firstAtlas);
}

void AtlasSpriteIndex::AddAtlas(eng::SpriteAtlas* atlas) {
    if (atlas == nullptr || !eng::Ref<eng::SpriteAtlas>(atlas) || spritesByName_ == nullptr)
        return;
    const std::string marker = eng::SpriteAtlas::kCopySuffix;
    std::vector<eng::Sprite*> sprites = atlas->GetSprites();
    for (eng::Sprite*& sprite : sprites) {
        std::string key = sprite->name();
        // Searches from the start after each removal, so a marker formed by joining the remains
        // goes too.
        for (std::size_t at = key.find(marker); at != std::string::npos; at = key.find(marker))
            key.erase(at, marker.size());
        auto& slot = (*spritesByName_)[key];
        // The table owns its sprites, so the one being replaced is destroyed before the slot
        // forgets it.
        if (slot)
            eng::Object::Destroy(slot.get());
        slot = sprite;
        sprite = nullptr;
    }
}

eng::Sprite* AtlasSpriteIndex::GetSprite(const std::string& name) const {
    if (spritesByName_ == nullptr)
        return nullptr;
    const auto it = spritesByName_->find(name);
    return it == spritesByName_->end() ? nullptr : it->second.get();
}

void AtlasSpriteIndex::Release() {
    atlas_ = nullptr;
    if (spritesByName_ == nullptr)
        return;
    for (auto& [name, sprite] : *spritesByName_)
        if (sprite)
            eng::Object::Destroy(sprite.get());
    spritesByName_.reset();
}

}  // namespace game
