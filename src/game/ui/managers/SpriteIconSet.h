#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/ui/managers/IMapIconSource.h"
#include "game/ui/managers/IconKind.h"

namespace eng {
class Sprite;
}

namespace game {

// Turns small integer codes into sprites of one atlas: by icon kind (`kindNames`), by sprite index
// (`indexNames`) or by icon id (ids 0 to 4 are kinds 0, 1, 7, 6 and 5; other ids go through the icon-index
// provider's table to a sprite index). Its users Build it once, look sprites up while they are open and
// Release it before they destroy it; a lookup before Build or after Release is a NullReferenceException, a
// negative kind or index an IndexOutOfRangeException naming it. Every other miss is a warning and null. As
// the area map's icon source it answers an icon code as an icon id. An atlas read from the asset store is
// freed when the game unloads its unused assets (a map change, the return from a battle): with its
// `atlasAddress` the set reads it again at the next lookup and builds its sprites anew. Main thread only.
class SpriteIconSet : public eng::MonoBehaviour, public IMapIconSource {
public:
    // Fetches every named sprite of both lists from the atlas (null without an atlas); a name met twice is
    // fetched again and the later sprite kept.
    void Build();
    eng::Sprite* GetSpriteByKind(IconKind kind);
    eng::Sprite* GetSpriteByKindValue(std::int32_t value) { return GetSpriteByKind(ToKind(value)); }
    static IconKind ToKind(std::int32_t value) { return static_cast<IconKind>(value); }
    eng::Sprite* GetSpriteByIndex(std::int32_t index);
    eng::Sprite* GetSpriteById(std::int32_t id);
    // Destroys every sprite it holds and drops its map.
    void Release();

    eng::Sprite* GetIconSprite(std::int32_t code) override { return GetSpriteById(code); }

    std::string TypeName() const override { return "SpriteIconSet"; }

    eng::Ref<eng::SpriteAtlas> atlas;
    // Where the atlas is read from again once freed; empty: an atlas set by hand, not read again.
    std::string atlasAddress;
    std::vector<std::string> kindNames;
    std::vector<std::string> indexNames;
    std::optional<std::map<std::string, eng::Ref<eng::Sprite>>> sprites;

private:
    // Reads a freed atlas again from its address and, when built, builds the sprites anew.
    void RestoreAtlas();
    eng::Sprite* LookUp(const std::vector<std::string>& names, std::int32_t at, const char* what);
    std::map<std::string, eng::Ref<eng::Sprite>>& Sprites();
};

}  // namespace game
