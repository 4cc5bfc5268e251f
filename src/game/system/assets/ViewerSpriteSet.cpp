/*
 * Holds a viewer item's image names and keyed sprites and answers which sprites a display kind
 * shows. Names come from a layout record, already put in viewer order, while sprites are added one
 * at a time under integer keys. GetSprites turns a kind into its key list and looks up each key
 * through GetSprite, so keys with no live sprite drop out. Filling the names and adding the
 * sprites are independent steps.
 */
#include "game/system/assets/ViewerSpriteSet.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/ViewerLayoutRecord.h"

namespace game {

namespace {
// The sprite keys of each display kind, in the order the kind shows them.
std::vector<std::int32_t> KeysOf(std::int32_t kind) {
    // Order matters as much as membership: kinds 6 and 9 use the same three keys but list them
    // differently.
    switch (kind) {
        case 0:
            return {0, 1};
        case 1:
            return {2};
        case 2:
            return {3, 4};
        case 3:
            return {5};
        case 4:
            return {6, 7};
        case 5:
            return {8, 9};
        case 6:
        case 7:
            return {0, 6, 8};
        case 8:
            return {5, 1};
        case 9:
            return {6, 8, 0};
        case 10:
        case 11:
            return {5, 0};
        default:
            return {};
    }
}
}  // namespace

ViewerSpriteSet::ViewerSpriteSet(const ViewerLayoutRecord& layout) {
    SetNames(layout);
}

// The list is written by hand, so a field added to the class is not copied until it is named here.
ViewerSpriteSet::ViewerSpriteSet(const ViewerSpriteSet& other)
    : names(other.names),
      title(other.title),
      selectedIndex(other.selectedIndex),
      extraValue(other.extraValue),
      sprites(other.sprites) {}

// Replaces all earlier names but leaves the sprites alone. Index 2 then holds Image7 and index 8
// holds Image3.
void ViewerSpriteSet::SetNames(const ViewerLayoutRecord& layout) {
    const auto ordered = layout.InViewerOrder();
    names.assign(ordered.begin(), ordered.end());
}

std::string ViewerSpriteSet::GetName(std::int32_t index) const {
    // Tested before the cast below, which would turn -1 into a huge index and answer with empty
    // text instead.
    if (index < 0)
        throw eng::ArgumentOutOfRangeException(fmt::format("ViewerSpriteSet: no name at index {}", index));
    return static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                          : std::string();
}

eng::Sprite* ViewerSpriteSet::GetSprite(std::int32_t key) const {
    const auto it = sprites.find(key);
    return it == sprites.end() || !it->second ? nullptr : it->second.get();
}

void ViewerSpriteSet::AddSprite(std::int32_t key, eng::Sprite* sprite) {
    if (sprite == nullptr)
        throw eng::NullReferenceException(fmt::format("ViewerSpriteSet: no sprite for key {}", key));
    // Looks at the key alone, so a key whose sprite was destroyed still counts as taken although
    // GetSprite answers null for it.
    if (sprites.contains(key))
        throw eng::ArgumentException(
            fmt::format("ViewerSpriteSet: a sprite is already held under key {}", key));
    sprites.emplace(key, eng::Ref<eng::Sprite>(sprite));
}

void ViewerSpriteSet::AddTextureSprite(std::int32_t key, eng::Texture2D* texture) {
    if (texture == nullptr)
        throw eng::NullReferenceException(fmt::format("ViewerSpriteSet: no texture for key {}", key));
    // AddSprite repeats this test, but checking first means no sprite is created for a key that
    // would be refused.
    if (sprites.contains(key))
        throw eng::ArgumentException(
            fmt::format("ViewerSpriteSet: a sprite is already held under key {}", key));
    eng::Sprite* sprite = eng::Sprite::Create(
        texture->name(),
        eng::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        eng::Vector2(0.0f, 0.0f));
    sprite->set_texture(texture);
    AddSprite(key, sprite);
}

// Positions in the result don't map to fixed keys: kind 9 with only keys 8 and 0 filled gives two
// sprites, key 8's first.
std::vector<eng::Sprite*> ViewerSpriteSet::GetSprites(std::int32_t kind) const {
    std::vector<eng::Sprite*> found;
    for (const std::int32_t key : KeysOf(kind))
        if (eng::Sprite* sprite = GetSprite(key))
            found.push_back(sprite);
    return found;
}

}  // namespace game
