#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace game {

class MenuAssetTable;

namespace setup {

// What the catalogue screens build their parts from: the part prefabs of the menu asset table's catalogue
// group, each looked up on its first request and kept, and the catalogue's image table (image id -> the
// asset group and name of its sprite). Main thread only.
class CatalogueResources {
public:
    using ImageTable = std::map<std::int32_t, std::pair<std::string, std::string>>;

    CatalogueResources(const MenuAssetTable& table, ImageTable images);

    // The part prefab of the key, or null (the table names a missing or unloaded one in its error line).
    eng::GameObject* GetPart(const std::string& key);
    // Every image of the table under its id, as the asset loader holds it; an image that is not loaded is
    // stored as null. Ids outside the table get no entry.
    void FillSprites(std::map<std::int32_t, eng::Sprite*>& sprites) const;

    const ImageTable& images() const { return images_; }

private:
    const MenuAssetTable& table_;
    ImageTable images_;
    std::map<std::string, eng::Ref<eng::GameObject>> parts_;
};

}  // namespace setup
}  // namespace game
