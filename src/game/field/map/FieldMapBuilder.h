#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class FieldEntity;
class FieldMapView;
class FieldMapViewLoader;
class FieldSpriteEffectManager;
class LoadStep;
class MapCatalogHandle;
class MapViewStep;
class MapLoadRequest;

// The one object that turns requested maps into built maps and keeps every map it has built, so that walking
// back into a map reuses it. A load is the map loader's list of the builder's load steps (each called once
// per frame until it answers true); Update promotes finished catalogue and map view loads from the pending
// tables to the ready ones; a built map is held under its map name until DestroyMap, and ActivateMap makes
// one of them current (its root object active, the previous one's inactive).
//
// A load that cannot finish is a load error naming the map or the group: a catalogue whose text is missing or
// unreadable and a map view load that failed or did not find the map are recorded by Update (and the failed
// load forgotten) for the map loader to take; a step that needs a ready map view that is not there throws
// InvalidOperationException. Main thread only.
class FieldMapBuilder {
public:
    using Args = std::vector<std::any>;
    // The name of every map group's catalogue asset.
    static constexpr const char* kCatalogueAssetName = "catalog";

    FieldMapBuilder();
    virtual ~FieldMapBuilder();
    FieldMapBuilder(const FieldMapBuilder&) = delete;
    FieldMapBuilder& operator=(const FieldMapBuilder&) = delete;

    // The request a load step's arguments carry first; InvalidCastException when they carry none.
    static std::shared_ptr<const MapLoadRequest> RequestOf(const Args& args);

    // The load steps; true once done.
    bool QueueCommonAssets(Args& args);
    bool RunRequestHook(Args& args);
    bool PrepareMap(Args& args);
    bool WaitForPendingInits(Args& args);
    bool QueueMapObjectAssets(Args& args);
    bool QueueMapExtraAssets(Args& args);
    bool QueueEntityAssets(Args& args);
    bool CheckRequest(Args& args);

    // Asks for the group's catalogue unless it is pending or ready already.
    void RequestGroupDefinition(const std::string& group);
    // Starts the map view load of the name unless its view is ready; InvalidOperationException when the name
    // is already pending.
    void StartMapViewLoad(const std::shared_ptr<const MapLoadRequest>& request,
                          std::shared_ptr<MapCatalogHandle> catalogue, const std::string& mapName,
                          std::int32_t wrapMode);
    // Hands the step to the asset loader's initialisation queue and waits for it in WaitForPendingInits.
    void QueueInit(std::shared_ptr<LoadStep> step);
    std::size_t PendingInitCount() const { return pendingInits_.size(); }

    // The transform under which the builder's objects are made.
    void SetHolder(eng::Transform* holder) { holder_ = holder; }
    eng::Transform* GetHolder() const { return holder_.get(); }
    // Loads the builder's resources with the sprite-effect settings.
    void LoadResources(std::shared_ptr<FieldSpriteEffectManager> spriteEffects);
    // Once per frame: drops finished initialisations and promotes finished catalogue and map view loads.
    void Update();
    // The first load error recorded since the last call, taken; none when there was none.
    std::optional<std::string> TakeLoadError();

    // Built maps.
    FieldEntity* GetHeldMap(const std::string& mapName) const;
    // The map's view is ready and loaded.
    bool IsMapViewLoaded(const std::string& mapName) const;
    // Whether `a` holds a (key, value) pair that `b` lacks.
    static bool HasEntriesNotIn(const std::map<std::int32_t, std::int32_t>& a,
                                const std::map<std::int32_t, std::int32_t>& b);
    // Holds a built map under its map view's name (a map of the same name is replaced, not destroyed).
    void HoldMap(std::shared_ptr<FieldEntity> map);
    std::size_t HeldMapCount() const { return heldMaps_.size(); }
    FieldEntity* GetCurrentMap() const { return currentMap_.get(); }
    void ActivateMap(const std::string& mapName);
    // With keep, nothing; otherwise the current map is destroyed and its assets released.
    void ReleaseCurrentMap(bool keep);
    void DestroyMap(FieldEntity* map);
    void DestroyMapsWithLinkedId(std::int32_t linkedId);
    void DestroyAllMaps();
    // Takes over the other builder's current map (the other keeps no current map).
    void TakeCurrentMap(FieldMapBuilder& other);
    // Releases what the builder holds, once; the map loader forgets it when it is the loader's builder.
    void Dispose();

    // The map selection of the map being prepared, or none.
    std::optional<std::map<std::int32_t, std::int32_t>> variantTable;

    // Map view and catalogue tables (by map name and by asset group).
    const std::map<std::string, std::shared_ptr<FieldMapView>>& GetReadyMapViews() const {
        return readyMapViews_;
    }
    const std::map<std::string, std::shared_ptr<FieldMapView>>& GetPendingMapViews() const {
        return pendingMapViews_;
    }
    const std::map<std::string, std::shared_ptr<MapCatalogHandle>>& GetReadyGroupDefs() const {
        return readyGroupDefs_;
    }
    const std::map<std::string, std::shared_ptr<MapCatalogHandle>>& GetPendingGroupDefs() const {
        return pendingGroupDefs_;
    }
    // The groups the common objects use, left loaded when a map's assets are released; none before the
    // common assets were queued.
    const std::optional<std::vector<std::string>>& GetKeepGroups() const { return keepGroups_; }

    // The name the banner shows for the current map (its map group's caption); empty without a current map.
    const std::string& GetCurrentLinkedName() const { return currentLinkedName_; }
    void SetCurrentLinkedName(std::string name) { currentLinkedName_ = std::move(name); }
    bool HasResources() const { return spriteEffects_ != nullptr; }
    bool IsDisposed() const { return disposed_; }
    int GetUpdateCount() const { return updates_; }

    // The parent of the actor view objects.
    eng::Ref<eng::Transform> poolParent;

protected:
    // Called with every request before it is prepared; true once the request may go on.
    virtual bool OnRequest(const MapLoadRequest& request);

private:
    // The ready view of the request's map; InvalidOperationException naming the map when there is none.
    const std::shared_ptr<FieldMapView>& ReadyViewOf(const Args& args) const;
    void ReleaseMapAssets(const std::string& groupName);
    void RecordLoadError(const std::string& message);

    std::map<std::string, std::shared_ptr<MapCatalogHandle>> pendingGroupDefs_;
    std::map<std::string, std::shared_ptr<FieldMapView>> pendingMapViews_;
    std::map<std::string, std::shared_ptr<MapCatalogHandle>> readyGroupDefs_;
    std::map<std::string, std::shared_ptr<FieldMapView>> readyMapViews_;
    // The loader of each pending map view, so that a failed load is seen.
    std::map<std::string, std::shared_ptr<MapViewStep>> viewLoaders_;
    std::optional<std::vector<std::string>> keepGroups_;
    std::optional<std::string> loadError_;
    std::vector<std::shared_ptr<LoadStep>> pendingInits_;
    std::map<std::string, std::shared_ptr<FieldEntity>> heldMaps_;
    std::shared_ptr<FieldEntity> currentMap_;
    eng::Ref<eng::Transform> holder_;
    std::shared_ptr<FieldSpriteEffectManager> spriteEffects_;
    std::string currentLinkedName_;
    int updates_ = 0;
    bool disposed_ = false;
};

}  // namespace game
