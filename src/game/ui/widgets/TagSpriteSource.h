#pragma once

#include <optional>
#include <string>

#include "game/system/messages/TextMarkup.h"

namespace game {

// The running game's tag sprites: the asset-name table's tag names, and the tag-icon atlas (the first atlas
// of the table's atlas group) as the asset loader holds it. Installed by start-up. Main thread only.
class TagSpriteSource final : public ITagSpriteSource {
public:
    // The tag-icon atlas's key in the atlas group.
    static constexpr const char* kAtlasKey = "TagIcons";

    // Installs a new source as TextMarkup's.
    static void Install();

    std::optional<std::string> SpriteNameOf(const std::string& tag) const override;
    // The sprite of the interface's atlas under the name table's key (its first atlas group); none without
    // the table's atlas, the loaded atlas or the sprite.
    static eng::Sprite* AtlasSprite(const std::string& atlasKey, const std::string& spriteName);
    eng::Sprite* LoadSprite(const std::string& spriteName) const override;
};

}  // namespace game
