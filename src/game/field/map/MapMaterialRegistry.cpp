/*
 * Stores the graphics that map drawing looks up by slot, name or map id, and switches the third
 * material between them. SelectMap has to come before SetMapTexture, because the current map id
 * decides which table is written and which one ApplyLayerTexture reads. ResetShared clears what is
 * kept between maps but leaves the per-map tables, which go one by one through ForgetMap or
 * together in Release.
 */
#include "game/field/map/MapMaterialRegistry.h"

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapTileGrid.h"

namespace game {

namespace {

// The name is taken by the first call even when its asset is null, so a later asset under that
// name is ignored until the table is cleared.
template <class Table, class T>
void AddFirst(Table& table, const std::string& name, T* asset) {
    table.try_emplace(name, asset);
}

// A missing name and a name stored with a null asset both give null, so callers can't tell them
// apart.
template <class Table>
auto* Lookup(const Table& table, const std::string& name) {
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}

}  // namespace

void MapMaterialRegistry::SetMaterial(std::size_t slot, eng::Material* material) {
    materials_.at(slot) = material;
}

void MapMaterialRegistry::SetObject(std::size_t slot, eng::GameObject* object) {
    objects_.at(slot) = object;
}

void MapMaterialRegistry::AddSharedTexture(const std::string& name, eng::Texture* texture) {
    AddFirst(sharedTextures_, name, texture);
}

void MapMaterialRegistry::AddTileTexture(const std::string& name, eng::Texture* texture) {
    AddFirst(tileTextures_, name, texture);
}

void MapMaterialRegistry::AddImage(const std::string& path, eng::Object* asset) {
    AddFirst(images_, path, asset);
}

void MapMaterialRegistry::AddPairedAsset(const std::string& name, eng::Object* asset) {
    AddFirst(pairedAssets_, name, asset);
}

eng::Texture* MapMaterialRegistry::GetSharedTexture(const std::string& name) const {
    return Lookup(sharedTextures_, name);
}

eng::Texture* MapMaterialRegistry::GetTileTexture(const std::string& name) const {
    return Lookup(tileTextures_, name);
}

eng::Object* MapMaterialRegistry::GetImage(const std::string& path) const {
    return Lookup(images_, path);
}

eng::Object* MapMaterialRegistry::GetPairedAsset(const std::string& name) const {
    return Lookup(pairedAssets_, name);
}

void MapMaterialRegistry::SelectMap(std::int32_t mapId) {
    currentMapId_ = mapId;
    mapTextures_.try_emplace(mapId);
}

void MapMaterialRegistry::SetMapTexture(const std::string& name, eng::Texture* texture) {
    if (!currentMapId_.has_value())
        throw eng::InvalidOperationException(
            "MapMaterialRegistry: a map texture needs a current map (SelectMap first)");
    // The index operator makes the table again if ForgetMap erased it while the map was still
    // current.
    mapTextures_[*currentMapId_][name] = texture;
}

eng::Texture* MapMaterialRegistry::GetMapTexture(std::int32_t mapId, const std::string& name) const {
    const auto it = mapTextures_.find(mapId);
    return it == mapTextures_.end() ? nullptr : Lookup(it->second, name);
}

void MapMaterialRegistry::ApplyLayerTexture(const MapTileEntry& entry) {
    if (entry.kind != 1 || !materials_[2])
        return;
    // No current map, no table for it and no texture of that name all end in null here, and so in
    // the default texture below.
    eng::Texture* texture = currentMapId_.has_value() ? GetMapTexture(*currentMapId_, entry.name) : nullptr;
    materials_[2]->SetTexture(kTextureProperty, texture != nullptr ? texture : defaultTexture_.get());
}

void MapMaterialRegistry::ResetShared() {
    // The material outlives a single map, so without this it would go on showing the last layer
    // texture applied.
    if (materials_[2])
        materials_[2]->SetTexture(kTextureProperty, defaultTexture_.get());
    kept_.clear();
    images_.clear();
    pairedAssets_.clear();
}

void MapMaterialRegistry::ForgetMap(std::int32_t mapId) {
    mapTextures_.erase(mapId);
}

void MapMaterialRegistry::Release() {
    for (eng::Ref<eng::Material>& material : materials_) {
        if (material)
            eng::Object::Destroy(material.get());
        material = nullptr;
    }
    for (eng::Ref<eng::GameObject>& object : objects_)
        object = nullptr;
    defaultTexture_ = nullptr;
    images_.clear();
    kept_.clear();
    pairedAssets_.clear();
    currentMapId_.reset();
    mapTextures_.clear();
    sharedTextures_.clear();
    tileTextures_.clear();
    onRefreshViews = nullptr;
}

}  // namespace game
