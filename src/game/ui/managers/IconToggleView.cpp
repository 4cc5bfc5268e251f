/*
 * Resolves an icon kind to two sprite names, fills the shared sprite cache in NameMapTable and
 * puts the plain sprite on the image. LoadSprites stores the names and the cache entries that
 * ShowPlain later reads, so ShowPlain switches sprites without touching the atlas. Refresh runs
 * the same load after toggling the image.
 */
#include "game/ui/managers/IconToggleView.h"

#include "engine/ui/SpriteAtlas.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"

namespace game {

namespace {

// The kind-icon atlas; null while it is not loaded (its sprites are then cached as none).
const eng::SpriteAtlas* KindIconAtlas(const NameMapTable& table) {
    if (table.atlasNames().empty() || !AssetLoader::HasInstance())
        return nullptr;
    const std::string& group = table.GroupAt(NameMapTable::Kind::Atlas, 0);
    // The table turns the fixed atlas key into the asset name that the loader is asked for.
    const std::string name = table.GetName<eng::SpriteAtlas>(group, IconToggleView::kKindAtlasKey);
    return name.empty() ? nullptr : AssetLoader::Instance()->GetByName<eng::SpriteAtlas>(group, name);
}

eng::Sprite* CachedKindSprite(const NameMapTable& table, const std::string& name) {
    const auto found = table.atlasSpriteCache.find(name);
    return found != table.atlasSpriteCache.end() ? found->second.get() : nullptr;
}

}  // namespace

void IconToggleView::LoadSprites() {
    NameMapTable& table = NameMapTable::Instance();
    const std::string key(IconKindName(toggleId));
    const auto plain = table.kindSpriteNames.find(key);
    if (plain == table.kindSpriteNames.end())
        return;
    const eng::SpriteAtlas* atlas = KindIconAtlas(table);
    plainSpriteName = plain->second;
    suffixedSpriteName = table.kindSpriteNames.at(key + table.kindSpriteSuffix);
    // Names already in the cache are skipped, so icons of the same kind share one entry, and an
    // entry cached as null is not looked up again.
    for (const std::string& name : {plainSpriteName, suffixedSpriteName})
        if (table.atlasSpriteCache.find(name) == table.atlasSpriteCache.end())
            table.atlasSpriteCache.emplace(name, atlas != nullptr ? atlas->GetSprite(name) : nullptr);
    // This reads only the cache, so it has to come after the loop that fills it.
    UiExtensions::SetSpriteSafe(image.get(), CachedKindSprite(table, plainSpriteName));
}

void IconToggleView::ShowPlain(bool plain) {
    UiExtensions::SetSpriteSafe(image.get(), CachedKindSprite(NameMapTable::Instance(),
                                                              plain ? plainSpriteName : suffixedSpriteName));
}

void IconToggleView::Refresh() {
    UiExtensions::SetComponentActive(image.get(), false);
    UiExtensions::SetComponentActive(image.get(), true);
    LoadSprites();
}

}  // namespace game
