#include "game/field/map/FieldMapView.h"

#include <string>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace game {

FieldMapView::FieldMapView(std::string mapName)
    : name(std::move(mapName)),
      tileSets_(std::make_unique<std::map<std::string, MapTileInfo>>()),
      routes_(std::make_unique<std::map<std::int32_t, MapRoute>>()),
      assets_(std::make_unique<std::map<std::string, std::shared_ptr<AssetHandle>>>()) {}

void FieldMapView::SetRoot(eng::GameObject* rootObject) {
    if (rootSet_)
        throw eng::InvalidOperationException("FieldMapView '" + name + "' has its root already");
    root_ = rootObject;
    rootSet_ = true;
}

void FieldMapView::RequireTables(const char* operation) const {
    if (released_)
        throw eng::InvalidOperationException(std::string("FieldMapView '") + name + "' was released; " +
                                             operation + " is no longer possible");
}

void FieldMapView::AddTileSet(const std::string& key, MapTileInfo tileSet) {
    RequireTables("AddTileSet");
    if (!tileSets_->emplace(key, std::move(tileSet)).second)
        throw eng::ArgumentException("FieldMapView '" + name + "' holds a tile set '" + key + "' already");
}

void FieldMapView::AddValue(const std::string& key, std::any value) {
    if (!values_.emplace(key, std::move(value)).second)
        throw eng::ArgumentException("FieldMapView '" + name + "' holds a value '" + key + "' already");
}

const std::any* FieldMapView::FindValue(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void FieldMapView::AddRoute(std::int32_t id, MapRoute route) {
    RequireTables("AddRoute");
    if (!routes_->emplace(id, std::move(route)).second)
        throw eng::ArgumentException("FieldMapView '" + name + "' holds route id " + std::to_string(id) +
                                     " already");
}

const MapRoute& FieldMapView::GetRoute(std::int32_t id) const {
    RequireTables("GetRoute");
    const auto it = routes_->find(id);
    if (it == routes_->end())
        throw eng::KeyNotFoundException("FieldMapView '" + name + "' holds no route id " +
                                        std::to_string(id));
    return it->second;
}

void FieldMapView::AddRoutine(std::int32_t number, std::shared_ptr<ActorRoutine> routine) {
    if (!routinesByNumber.emplace(number, std::move(routine)).second)
        throw eng::ArgumentException("FieldMapView '" + name + "' holds routine number " +
                                     std::to_string(number) + " already");
}

std::shared_ptr<AssetHandle> FieldMapView::AddAsset(const std::string& assetKey, eng::Object* asset,
                                                    const std::string& group, const std::string& assetName,
                                                    bool keep) {
    RequireTables("AddAsset");
    if (assets_->contains(assetKey))
        throw eng::ArgumentException("FieldMapView '" + name + "' holds an asset '" + assetKey + "' already");
    auto handle = std::make_shared<AssetHandle>(asset, group, assetName);
    handle->keep = keep;
    assets_->emplace(assetKey, handle);
    return handle;
}

void FieldMapView::Release() {
    if (released_)
        return;
    released_ = true;
    tileMap.Dispose();
    layerSets = MapLayerPropertySets();
    collision.Dispose();
    for (std::optional<MapCollisionInfo>* part :
         {&baseOverlay, &remap, &variable, &overlay, &floor, &routes}) {
        if (part->has_value())
            (*part)->Dispose();
        part->reset();
    }
    objects.Dispose();
    for (auto& [key, entity] : objectsByKey)
        entity.Dispose();
    for (auto& [key, tileSet] : *tileSets_)
        tileSet.Dispose();
    tileSets_ = nullptr;
    for (auto& [id, route] : *routes_)
        route.points.clear();
    routes_ = nullptr;
    for (auto& [key, handle] : *assets_)
        if (handle != nullptr)
            handle->Release();
    assets_ = nullptr;
    // A lazy part read from its entry's own text holds the only reference to that text's asset; one the
    // asset loader read is the loader's.
    for (const auto& [key, part] : lazyParts)
        if (part != nullptr && part->IsFromCache())
            eng::Object::Destroy(part->GetAsset());
    lazyParts.clear();
}

}  // namespace game
