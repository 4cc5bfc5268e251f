/*
 * Turns text tags into sprites in two steps: SpriteNameOf maps a tag to a sprite name, and
 * LoadSprite finds that name in the tag-icon atlas. AtlasSprite does the finding for any atlas
 * key, going from group to atlas name to loaded atlas to sprite, and gives null as soon as a step
 * finds nothing.
 */
#include "game/ui/widgets/TagSpriteSource.h"

#include <memory>

#include "engine/ui/SpriteAtlas.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"

namespace game {

void TagSpriteSource::Install() {
    TextMarkup::InstallSpriteSource(std::make_unique<TagSpriteSource>());
}

std::optional<std::string> TagSpriteSource::SpriteNameOf(const std::string& tag) const {
    const auto& names = NameMapTable::Instance().tagSpriteNames;
    const auto found = names.find(tag);
    // An unlisted tag gives nullopt, which callers can tell from a tag listed with an empty name.
    if (found == names.end())
        return std::nullopt;
    return found->second;
}

eng::Sprite* TagSpriteSource::LoadSprite(const std::string& spriteName) const {
    return AtlasSprite(kAtlasKey, spriteName);
}

eng::Sprite* TagSpriteSource::AtlasSprite(const std::string& atlasKey, const std::string& spriteName) {
    const NameMapTable& table = NameMapTable::Instance();
    // Checked before the first atlas group, index 0, is asked for below.
    if (table.atlasNames().empty() || !AssetLoader::HasInstance())
        return nullptr;
    const std::string& group = table.GroupAt(NameMapTable::Kind::Atlas, 0);
    const std::string atlasName = table.GetName<eng::SpriteAtlas>(group, atlasKey);
    if (atlasName.empty())
        return nullptr;
    const eng::SpriteAtlas* atlas = AssetLoader::Instance()->GetByName<eng::SpriteAtlas>(group, atlasName);
    return atlas != nullptr ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace game
