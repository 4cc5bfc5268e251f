#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/mapfile/MapDocument.h"
#include "game/core/mapfile/MapLayerPropertySets.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/map/LazyTextPart.h"
#include "game/field/map/MapCollisionInfo.h"
#include "game/field/map/MapEntityInfo.h"
#include "game/field/map/MapPartRecord.h"
#include "game/field/map/MapRect.h"
#include "game/field/map/MapRoute.h"
#include "game/field/map/MapTileInfo.h"
#include "game/field/movement/ActorRoutine.h"
#include "game/system/assets/AssetHandle.h"

namespace game {

// The parsed map of one map name: what the map data loader reads from the map's catalogue entry and part
// documents (the loader makes it with the map name and fills its fields as the parts arrive), and the keyed
// tables the map builder fills while the map is built (routes, assets, tile sets, values). The builder keeps
// it while the map stays loaded; Release gives everything back once. A plain object; main thread only.
class FieldMapView {
public:
    // Named, not loaded, every table empty, the map rectangle (0, 0, 0, 0).
    explicit FieldMapView(std::string mapName);

    // The map's root object, set once by the builder (a second root is an InvalidOperationException).
    void SetRoot(eng::GameObject* rootObject);
    eng::GameObject* GetRoot() const { return root_.get(); }
    // Every part of the map is in place; never cleared.
    void MarkReady() { isLoaded = true; }
    // The map description: the tile map document, or null before it arrived.
    const TileMapDocument* GetMapData() const { return tileMap.TileMap.get(); }

    // Each adds under a key the table does not hold yet; a key already there is an ArgumentException naming
    // it, and nothing is added.
    void AddTileSet(const std::string& key, MapTileInfo tileSet);
    void AddValue(const std::string& key, std::any value);
    void AddRoute(std::int32_t id, MapRoute route);
    void AddRoutine(std::int32_t number, std::shared_ptr<ActorRoutine> routine);
    // A KeyNotFoundException naming the id when the table does not hold it.
    const MapRoute& GetRoute(std::int32_t id) const;
    // Keeps the loaded asset under the name with a shared handle (its group and name, and whether it stays
    // loaded after its last handle lets go) and answers the handle.
    std::shared_ptr<AssetHandle> AddAsset(const std::string& assetKey, eng::Object* asset,
                                          const std::string& group, const std::string& assetName, bool keep);
    // The asset under the name read as T; null for an empty name (the table is not asked), a name not held,
    // or an asset of another type.
    template <class T>
    T* FindAsset(const std::string& assetKey) const {
        if (assetKey.empty() || assets_ == nullptr)
            return nullptr;
        const auto it = assets_->find(assetKey);
        if (it == assets_->end() || it->second == nullptr)
            return nullptr;
        return dynamic_cast<T*>(it->second->asset());
    }
    // The unparsed part under the key when it is a T; null otherwise.
    template <class T = LazyTextPart>
    T* FindEntry(const std::string& key) const {
        if (key.empty())
            return nullptr;
        const auto it = lazyParts.find(key);
        return it == lazyParts.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    const std::any* FindValue(const std::string& key) const;
    std::size_t RouteCount() const { return routes_ != nullptr ? routes_->size() : 0; }
    std::size_t TileSetCount() const { return tileSets_ != nullptr ? tileSets_->size() : 0; }
    bool IsReleased() const { return released_; }

    // Gives everything back, once: the tile, collision, overlay and object records (the optional ones end
    // absent), every tile set, every route's points and every asset handle (an asset asked to be kept stays
    // loaded); the tile set, route and asset tables are dropped.
    void Release();

    std::string name;
    bool isLoaded = false;
    MapTileInfo tileMap;
    // The tile map's layer property sets, read with it.
    MapLayerPropertySets layerSets;
    MapCollisionInfo collision;
    std::optional<MapCollisionInfo> baseOverlay;
    std::optional<MapCollisionInfo> remap;
    std::optional<MapCollisionInfo> variable;
    std::shared_ptr<MapPartRecord> record;
    std::map<std::string, std::shared_ptr<MapPartRecord>> recordsByKey;
    std::shared_ptr<MapDocument> extraMap;
    std::optional<MapCollisionInfo> overlay;
    // The damage floor layers with their cells cut to the map's area; absent for a map without floors.
    std::optional<MapCollisionInfo> floor;
    // The route grid layers with their cells cut to the map's area; absent for a map whose routes follow its
    // walls.
    std::optional<MapCollisionInfo> routes;
    MapEntityInfo objects;
    std::map<std::string, MapEntityInfo> objectsByKey;
    std::map<std::int32_t, std::shared_ptr<ActorRoutine>> routinesByNumber;
    std::map<std::string, std::shared_ptr<LazyTextPart>> lazyParts;
    std::map<std::string, bool> flags;
    MapRect area;
    // Set by the builder through its setter; not read here.
    std::shared_ptr<void> extraReference;

private:
    void RequireTables(const char* operation) const;

    eng::Ref<eng::GameObject> root_;
    bool rootSet_ = false;
    std::unique_ptr<std::map<std::string, MapTileInfo>> tileSets_;
    std::unique_ptr<std::map<std::int32_t, MapRoute>> routes_;
    std::unique_ptr<std::map<std::string, std::shared_ptr<AssetHandle>>> assets_;
    std::map<std::string, std::any> values_;
    bool released_ = false;
};

}  // namespace game
