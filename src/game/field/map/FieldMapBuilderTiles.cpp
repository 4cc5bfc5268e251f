// The map builder's tile side: the assets a map's image layers and its tile mesh ask for, the tileset texture
// and what the image layers register with the map material registry; the picture planes of the image layers
// that carry plane settings.
#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapDecoders.h"
#include "game/field/map/MapObjectFactory.h"
#include "game/field/map/MapPlaneLayer.h"
#include "game/field/map/MapPlaneSet.h"
#include "game/field/movement/FieldActorViewPool.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {

// The image layer's tile mesh entry with its settings; InvalidOperationException naming the layer and the
// map otherwise.
MapTileEntry& ImageEntryOf(const MapTileInfo& tileMap, const MapLayerRecord& layer, const std::string& map) {
    // A map without a tile mesh gives a null entry here, so a missing mesh and a missing entry end
    // in the same error below.
    MapTileEntry* entry = tileMap.TileMesh != nullptr ? tileMap.TileMesh->GetEntry(layer.name) : nullptr;
    if (entry == nullptr || entry->settings == nullptr)
        throw eng::InvalidOperationException(fmt::format(
            "FieldMapBuilder: the image layer '{}' of map '{}' has no tile mesh entry with settings",
            layer.name, map));
    // The tile map is const, yet the entry comes back writable because it lives behind the
    // TileMesh pointer; RegisterTileAssets relies on that to store a layer's image.
    return *entry;
}

// The actor view key of an animated layer; InvalidOperationException naming the id when it has no row.
std::string ViewKeyOf(std::int32_t animationId, const std::string& layer) {
    std::optional<std::string> key = FieldMapSeams::Current().animationViewKey(animationId);
    if (!key.has_value())
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the image layer '{}' names animation {}, which has no row", layer,
                        animationId));
    return *key;
}

// The loaded asset of the pair; InvalidOperationException naming it when it is not loaded.
template <class T>
T* RequireAsset(const std::string& group, const std::string& name, const char* what) {
    T* asset = FieldMapBuilder::GetRegistryAsset<T>(group, name);
    if (asset == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the {} '{}' of group '{}' is not loaded", what, name, group));
    return asset;
}

// Visits the image layers in the order of the tile map's layer list, and none when there is no
// tile map. An exception from the visitor ends the walk, so the layers after a faulty one are not
// reached.
template <class Visit>
void ForEachImageLayer(const MapTileInfo& tileMap, const Visit& visit) {
    if (tileMap.TileMap == nullptr)
        return;
    for (const MapLayerRecord& layer : tileMap.TileMap->layers)
        if (layer.IsImageLayer())
            visit(layer);
}

}  // namespace

eng::Texture* FieldMapBuilder::GetTileAsset(const std::string& name) {
    return GetRegistryAsset<eng::Texture>(kTileTextureGroup, name);
}

// Looked up as a plain object, although QueueMapExtraAssetsOf requests these as text assets; a
// caller that needs the text has to cast.
eng::Object* FieldMapBuilder::GetExtraAsset(const std::string& name) {
    return GetRegistryAsset<eng::Object>(kExtraAssetGroup, name);
}

// Chooses the requests per image layer: an animation id above 0 wins, then a plane layer, then an
// ordinary picture layer with its further images. The paired text asset is requested on top of
// whichever branch ran. RegisterTileAssets and CreatePicturePlanes later demand view models,
// pictures and paired assets by the same group and name, so a change to either here has to be made
// there too, or they throw.
void FieldMapBuilder::QueueMapObjectAssetsOf(const FieldMapView& view) {
    ForEachImageLayer(view.tileMap, [&](const MapLayerRecord& layer) {
        const MapTileEntry& entry = ImageEntryOf(view.tileMap, layer, view.name);
        const MapTileEntrySettings& settings = *entry.settings;
        if (settings.animationId > 0) {
            const std::string group = ViewKeyOf(settings.animationId, layer.name);
            // A view key the pool already has a source for needs no request; RegisterTileAssets
            // makes the same test before it demands the model.
            if (!actorViewPool_->HasSource(group)) {
                QueueInit(MakeRequest<eng::GameObject>(group, kAnimationAssetName, false));
                t_->actorViewGroups.push_back(group);
            }
        } else if (MapPlaneSet::IsPlaneLayer(layer)) {
            // A plane draws its picture as a texture of its own parts.
            // An overlay plane's second picture is a texture of the same group.
            for (const std::string& image : {layer.image, MapPlaneSet::OverlayNameOf(layer)}) {
                // An empty name is passed over here without complaint; a plane that lacks its
                // first picture becomes an error in CreatePicturePlanes.
                if (image.empty())
                    continue;
                const std::string name = ImageAssetName(image);
                QueueInit(MakeRequest<eng::Texture2D>(settings.group, name, false));
                RecordGetRegistryAsset(settings.group, name);
            }
        } else {
            if (!layer.image.empty())
                QueueImage(settings.group, layer.image);
            for (const std::string& item : MapDecoders::SplitNames(settings.images))
                QueueImage(settings.group, item);
        }
        // Both halves have to be set; with either one empty the layer counts as having no paired
        // asset.
        if (!settings.pairedGroup.empty() && !settings.pairedName.empty()) {
            QueueInit(MakeRequest<eng::TextAsset>(settings.pairedGroup, settings.pairedName, false));
            RecordGetRegistryAsset(settings.pairedGroup, settings.pairedName);
        }
    });
}

void FieldMapBuilder::QueueMapExtraAssetsOf(const FieldMapView& view) {
    if (view.tileMap.TileMesh == nullptr)
        return;
    for (const std::string& name : view.tileMap.TileMesh->extraAssets) {
        QueueInit(MakeRequest<eng::TextAsset>(kExtraAssetGroup, name, false));
        RecordGetRegistryAsset(kExtraAssetGroup, name);
    }
}

// Gives no value when the mesh or the tilesets are absent, or when no tile falls into a tileset.
// With first ids 1, 101 and 201, a tile with base id 150 belongs to 101 and one with 50 to 1, so
// these two give 101 after a full scan; a tile with 230 gives 201 and ends the scan at once.
std::optional<std::int32_t> FieldMapBuilder::DrawnTilesetNumber(const MapTileInfo& tileMap) {
    if (tileMap.TileMesh == nullptr || tileMap.Tilesets == nullptr)
        return std::nullopt;
    // The highest tileset number the tiles use: the first id of the tileset each tile comes from. No tile
    // comes from a tileset above the highest first id, so the scan ends at the first tile that uses that one
    // (on most maps the first tile: a large map's tiles are read once, not on every build of it).
    std::optional<std::int32_t> top;
    for (const MapTileset& tileset : *tileMap.Tilesets)
        if (!top || tileset.firstgid > *top)
            top = tileset.firstgid;
    std::optional<std::int32_t> highest;
    for (const MapLayer& layer : tileMap.TileMesh->layers)
        for (const std::shared_ptr<TileAnimation>& tile : layer.tiles) {
            if (tile == nullptr)
                continue;
            std::optional<std::int32_t> number;
            // A tile belongs to the tileset with the greatest first id not above its base id, so
            // the tilesets need no particular order. A base id below every first id finds no
            // number and the tile is ignored.
            for (const MapTileset& tileset : *tileMap.Tilesets)
                if (tileset.firstgid <= tile->baseTileId && (!number || tileset.firstgid > *number))
                    number = tileset.firstgid;
            if (number && (!highest || *number > *highest)) {
                highest = number;
                if (*highest == *top)
                    return highest;
            }
        }
    return highest;
}

const MapTileset* FieldMapBuilder::DrawnTileset(const MapTileInfo& tileMap) {
    // A value here also proves that TileMesh and Tilesets are both non-null, which is why the loop
    // below dereferences without a check of its own.
    const std::optional<std::int32_t> highest = DrawnTilesetNumber(tileMap);
    if (!highest.has_value())
        return nullptr;
    const MapTileset* drawn = nullptr;
    // If several tilesets share the first id, the last one with a picture is returned. The pointer
    // refers into the map's own tileset list, so it is valid only as long as that list is alive
    // and unchanged.
    for (const MapTileset& tileset : *tileMap.Tilesets)
        if (tileset.firstgid == *highest && !tileset.image.empty())
            drawn = &tileset;
    return drawn;
}

void FieldMapBuilder::AssignTilesetTexture(const std::string& groupName, const MapTileInfo& tileMap) {
    const std::optional<std::int32_t> highest = DrawnTilesetNumber(tileMap);
    if (!highest.has_value())
        return;
    for (const MapTileset& tileset : *tileMap.Tilesets) {
        // A tileset without a picture has no texture to take.
        if (tileset.firstgid != *highest || tileset.image.empty())
            continue;
        std::string name = tileset.image;
        // Only the first occurrence of the suffix is cut, and a name without it is used as it
        // stands; the registry is asked for the shortened name.
        if (const std::size_t at = name.find(kTilesetImageSuffix); at != std::string::npos)
            name.erase(at, std::string(kTilesetImageSuffix).size());
        auto* texture = GetRegistryAsset<eng::Texture>(groupName, name);
        if (texture == nullptr) {
            // A tileset texture that is not loaded is only a warning, unlike the image layers'
            // assets: the mesh keeps the texture it had and the build goes on.
            eng::Debug::LogWarning(
                fmt::format("FieldMapBuilder: the tileset texture '{}' of map group '{}' is not loaded", name,
                            groupName));
            continue;
        }
        // This renames the texture object the registry handed out, so everything else that holds
        // the same object sees the new name.
        texture->set_name(name);
        tileMap.TileMesh->texture = texture;
    }
}

// Needs the assets requested by QueueMapObjectAssetsOf to be loaded, as RequireAsset throws for a
// missing one. Layers are handled one after another, so a throw leaves the earlier ones
// registered.
void FieldMapBuilder::RegisterTileAssets(const FieldEntity& map) {
    const std::shared_ptr<FieldMapView>& view = map.GetMapView();
    if (view == nullptr)
        return;
    ForEachImageLayer(view->tileMap, [&](const MapLayerRecord& layer) {
        MapTileEntry& entry = ImageEntryOf(view->tileMap, layer, view->name);
        const MapTileEntrySettings& settings = *entry.settings;
        if (settings.animationId > 0) {
            const std::string key = ViewKeyOf(settings.animationId, layer.name);
            if (!actorViewPool_->HasSource(key))
                actorViewPool_->RegisterSource(
                    key, RequireAsset<eng::Object>(key, kAnimationAssetName, "actor view model"));
            FieldActorView* actorView = GetActorView(key, settings.reuse, settings.reuse, 0);
            eng::Camera* camera = actorView != nullptr ? actorView->GetCamera() : nullptr;
            // The layer shows what the view's camera renders, so its image is the camera's target
            // texture; without a view or a camera the image is set to null.
            entry.image = camera != nullptr ? camera->targetTexture() : nullptr;
        } else if (!layer.image.empty() && !MapPlaneSet::IsPlaneLayer(layer)) {
            // The picture is filed under the layer's raw image name, while the registry is asked
            // for the name made by ImageAssetName.
            const std::string name = ImageAssetName(layer.image);
            objectFactory_->AddImage(layer.image, RequireAsset<eng::Object>(settings.group, name, "picture"));
        }
        if (settings.mode == 1)
            for (const std::string* texture : {&settings.mapTextureA, &settings.mapTextureB})
                if (!texture->empty()) {
                    // The factory's tile textures are asked first and the registry's tile texture
                    // group second; the build fails only when neither has it.
                    eng::Texture* tile = objectFactory_->GetTileTexture(*texture);
                    if (tile == nullptr)
                        tile = GetTileAsset(*texture);
                    if (tile == nullptr)
                        throw eng::InvalidOperationException(
                            fmt::format("FieldMapBuilder: the tile texture '{}' of layer '{}' is not loaded",
                                        *texture, layer.name));
                    objectFactory_->SetMapTexture(layer.name, tile);
                }
        if (!settings.pairedGroup.empty() && !settings.pairedName.empty())
            objectFactory_->AddPairedAsset(
                settings.pairedName,
                RequireAsset<eng::Object>(settings.pairedGroup, settings.pairedName, "paired asset"));
    });
}

void FieldMapBuilder::CreatePicturePlanes(const FieldEntity& map) {
    const std::shared_ptr<FieldMapView>& view = map.GetMapView();
    if (view == nullptr || map.GetRootObject() == nullptr)
        return;
    // Stays null until the first plane layer is met, so a map without planes gets no MapPlaneSet
    // added to its root.
    MapPlaneSet* planes = nullptr;
    ForEachImageLayer(view->tileMap, [&](const MapLayerRecord& layer) {
        if (!MapPlaneSet::IsPlaneLayer(layer))
            return;
        const MapTileEntry& entry = ImageEntryOf(view->tileMap, layer, view->name);
        const MapTileEntrySettings& settings = *entry.settings;
        if (layer.image.empty())
            throw eng::InvalidOperationException(
                fmt::format("FieldMapBuilder: the picture plane '{}' of map '{}' names no picture",
                            layer.name, view->name));
        auto* picture = RequireAsset<eng::Texture2D>(settings.group, ImageAssetName(layer.image), "picture");
        MapPlaneSet::Form form = MapPlaneSet::Form::Plain;
        try {
            form = MapPlaneSet::FormOf(layer);
        } catch (const std::exception& error) {
            throw eng::InvalidOperationException(
                fmt::format("FieldMapBuilder: map '{}': {}", view->name, error.what()));
        }
        eng::Sprite* overlay = nullptr;
        // The overlay name counts only in the Overlay form; in any other form it is ignored and
        // the plane gets a null overlay.
        if (const std::string overlayName = MapPlaneSet::OverlayNameOf(layer);
            form == MapPlaneSet::Form::Overlay && !overlayName.empty())
            overlay = WholePictureSprite(
                overlayName,
                RequireAsset<eng::Texture2D>(settings.group, ImageAssetName(overlayName), "overlay picture"));
        if (planes == nullptr) {
            // A set already on the root is reused, so planes from a further call join it instead
            // of going to a second component.
            planes = map.GetRootObject()->GetComponent<MapPlaneSet>();
            if (planes == nullptr)
                planes = map.GetRootObject()->AddComponent<MapPlaneSet>();
        }
        try {
            planes->Add(layer.name, picture,
                        MapPlaneSet::PlaneLayerOf(layer, view->area.width, view->area.height), entry.layer,
                        nullptr, form, overlay);
        } catch (const std::exception& error) {
            throw eng::InvalidOperationException(
                fmt::format("FieldMapBuilder: the picture plane '{}' of map '{}' does not set up: {}",
                            layer.name, view->name, error.what()));
        }
    });
}

void FieldMapBuilder::RegisterTileLayerGrids(const MapTileInfo& tileMap) {
    ForEachImageLayer(tileMap, [&](const MapLayerRecord& layer) {
        if (tileMap.TileMesh == nullptr)
            return;
        // A missing mesh or entry is skipped silently here, where the other image layer passes
        // throw through ImageEntryOf.
        if (const MapTileEntry* entry = tileMap.TileMesh->GetEntry(layer.name))
            objectFactory_->ApplyLayerTexture(*entry);
    });
}

}  // namespace game
