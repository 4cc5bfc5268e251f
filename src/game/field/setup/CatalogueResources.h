#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace game {

class MenuAssetTable;

namespace setup {

// What the catalogue screens build their parts from: part prefabs by asset key, each looked up on its first
// request and kept (the game's lookup is the menu asset table's catalogue group), and the catalogue's image
// table (image id -> the asset group and name of its sprite). Main thread only.
class CatalogueResources {
public:
    using ImageTable = std::map<std::int32_t, std::pair<std::string, std::string>>;
    using PartLookup = std::function<eng::GameObject*(const std::string& key)>;

    CatalogueResources(PartLookup lookup, ImageTable images);
    // The parts of the table's catalogue group.
    static CatalogueResources FromMenuAssets(const MenuAssetTable& table, ImageTable images);

    // The part prefab of the key, or null (the table names a missing or unloaded one in its error line).
    eng::GameObject* GetPart(const std::string& key);
    // Every image of the table under its id, as the asset loader holds it; an image that is not loaded is
    // stored as null. Ids outside the table get no entry.
    void FillSprites(std::map<std::int32_t, eng::Sprite*>& sprites) const;

    const ImageTable& images() const { return images_; }

private:
    PartLookup lookup_;
    ImageTable images_;
    std::map<std::string, eng::Ref<eng::GameObject>> parts_;
};

}  // namespace setup
}  // namespace game
