#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class AssetLoadRequest;
class MasterRecord;

// The component at the root of the marker prefab: its sprite renderer shows the marker's sprite.
class BattleMarker : public eng::MonoBehaviour {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    std::string TypeName() const override { return "BattleMarker"; }
};

// The battle's sprite markers, one per marker record id, made from one prefab under the battle's enemy root.
// A marker asked for waits, in request order, until its record's sprite (the marker sprite of the asset group
// its record's text 0 names) and the prefab are loaded; each tick places those that are. Made and set up
// with every battle set-up; placed markers stay for the battle. Main thread only.
class BattleMarkerSet {
public:
    // The prefab's registry group and name, and the sprite's name in a marker record's group.
    static constexpr const char* kPrefabGroup = "battle_marker";
    static constexpr const char* kPrefabName = "marker";
    static constexpr const char* kSpriteName = "marker";

    // A marker asked for and not placed yet: its record and the load of its sprite.
    struct PendingMarker {
        const MasterRecord* record = nullptr;
        std::shared_ptr<AssetLoadRequest> request;
        // True when there is no request or it is finished.
        bool IsLoaded() const;
    };

    // The marker records by id (the marker table's look-up); without one, no record is found.
    using RecordLookup = std::function<const MasterRecord*(std::int32_t id)>;

    BattleMarkerSet();
    ~BattleMarkerSet();
    BattleMarkerSet(const BattleMarkerSet&) = delete;
    BattleMarkerSet& operator=(const BattleMarkerSet&) = delete;

    // The markers go under the parent; the prefab's load starts at once (nothing is loaded while no asset
    // loader runs or the registry has no marker group).
    void Setup(eng::Ref<eng::Object> parent);
    // Asks for the marker of the record id: its record looked up and its sprite's load started. An id with a
    // marker placed or asked for already is ignored; an id without a record is dropped with a warning.
    void AddMarker(std::int32_t recordId);
    // Polls the prefab's load while it runs, then places every pending marker whose sprite is loaded, in
    // request order; the others wait for a later tick (there is no time-out).
    void Tick();
    // Places one marker: the prefab instantiated under the parent, its sprite set, kept by record id. A
    // prefab that did not load is an error line naming the id; nothing is placed.
    void CreateMarker(const PendingMarker& pending);

    void SetRecordLookup(RecordLookup lookup) { recordLookup_ = std::move(lookup); }
    const std::map<std::int32_t, eng::Ref<BattleMarker>>& GetMarkersById() const { return markersById_; }
    const std::vector<PendingMarker>& GetPendingMarkers() const { return pendingMarkers_; }
    const AssetLoadRequest* GetPrefabRequest() const { return prefabRequest_.get(); }

private:
    std::map<std::int32_t, eng::Ref<BattleMarker>> markersById_;
    std::vector<PendingMarker> pendingMarkers_;
    std::shared_ptr<AssetLoadRequest> prefabRequest_;
    eng::Ref<eng::Object> markerParent_;
    RecordLookup recordLookup_;
};

}  // namespace game
