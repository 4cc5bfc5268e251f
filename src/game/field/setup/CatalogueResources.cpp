#include "game/field/setup/CatalogueResources.h"

#include "game/field/setup/MenuAssetTable.h"
#include "game/system/assets/AssetLoader.h"

namespace game::setup {

CatalogueResources::CatalogueResources(PartLookup lookup, ImageTable images)
    : lookup_(std::move(lookup)), images_(std::move(images)) {}

CatalogueResources CatalogueResources::FromMenuAssets(const MenuAssetTable& table, ImageTable images) {
    return CatalogueResources(
        [&table](const std::string& key) {
            return table.Get<eng::GameObject>(MenuAssetTable::kMenuGroup, key);
        },
        std::move(images));
}

eng::GameObject* CatalogueResources::GetPart(const std::string& key) {
    auto found = parts_.find(key);
    if (found != parts_.end() && found->second)
        return found->second.get();
    eng::GameObject* part = lookup_ ? lookup_(key) : nullptr;
    if (part != nullptr)
        parts_[key] = part;
    return part;
}

void CatalogueResources::FillSprites(std::map<std::int32_t, eng::Sprite*>& sprites) const {
    AssetLoader* loader = AssetLoader::HasInstance() ? AssetLoader::Instance().get() : nullptr;
    for (const auto& [id, asset] : images_)
        sprites[id] = loader != nullptr ? loader->GetByName<eng::Sprite>(asset.first, asset.second) : nullptr;
}

}  // namespace game::setup
