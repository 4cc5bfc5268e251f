#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/movement/RouteGrid.h"

namespace game {

class MapLayerRoots;
class PerspectiveBillboard;

class FieldActor;
class FieldEffectRenderActor;
class FieldMapMarker;
class MapLinkPoint;
class LocationRecord;
class MapRecord;
class MapCellLayer;

// One built map: its master rows (the location row of its id, and the map row that location links), its
// parsed map, its root object and the map-object components, animated tiles and event entries of each layer
// set (the default set, kDefaultKey, and one per sub object map key), and what the builder and the field
// attach to it. It owns every scene object it holds: Destroy releases and destroys them once. A map whose
// id has no row keeps the defaults (flip kind 0, linked value -1, kind 1) and still has its containers.
// Main thread only.
class FieldEntity {
public:
    static constexpr const char* kDefaultKey = "default";
    // A text in a name column that stands for no text.
    static constexpr const char* kPlaceholderText = "-";
    // The names of the tile map's points kept in pointsById.
    static constexpr const char* kPointNames[] = {"entrance", "exit", "focus"};

    using ComponentList = std::vector<eng::Ref<MapObjectComponent>>;
    using AnimationList = std::vector<std::shared_ptr<PerspectiveBillboard>>;
    using ObjectList = std::vector<std::shared_ptr<FieldObjectData>>;

    FieldEntity(std::int32_t mapId, std::shared_ptr<FieldMapView> view);

    void SetRoot(eng::GameObject* rootObject, eng::Component* component);
    void SetActive(bool active);
    void Destroy();

    std::int32_t GetLinkedId() const;
    std::int32_t GetInt2() const;
    std::int32_t GetInt3() const;
    std::int32_t GetInt4() const;
    // NullReferenceException without a row.
    std::int32_t GetInt7() const;
    std::int32_t GetKind() const;
    bool IsNotKind3() const;
    eng::Vector2Int GetGridSize() const;
    std::string GetName() const;
    std::string GetLabel() const;
    std::string GetLinkedName() const;
    // The script name of the map's event row; nothing when there is none.
    std::optional<std::string> GetEventName() const;
    eng::Color GetMapColor(bool keepAlpha) const;
    void GetFlip(bool& loopX, bool& loopY) const;
    void GetFlipFactors(std::int32_t& x, std::int32_t& y) const;
    // The map name; nothing without a map view.
    std::optional<std::string> GetMapName() const;

    void AddChildren(const std::string& key, std::shared_ptr<ComponentList> components);
    void SetAnimations(const std::string& key, std::shared_ptr<AnimationList> players);
    void SetMapObjects(const std::string& key, std::shared_ptr<ObjectList> objects);
    // The key's list; an empty or unknown key warns once and gives null.
    std::shared_ptr<ComponentList> GetChildren(const std::string& key) const;
    std::shared_ptr<ComponentList> GetChildren() const { return GetChildren(kDefaultKey); }
    // The key's list, or null (silently).
    std::shared_ptr<AnimationList> GetAnimations(const std::string& key) const;
    std::shared_ptr<AnimationList> GetAnimations() const { return GetAnimations(kDefaultKey); }
    std::shared_ptr<ComponentList> GetType19Components(const std::string& key) const;
    std::shared_ptr<ComponentList> GetType19Components() const { return GetType19Components(kDefaultKey); }
    void SetChildrenActive(const std::string& key, bool active);
    void HideAllKeyedChildren();
    // --- a named object group (the children of one key) ---
    // The group's children that are field actors: what the tilted view draws upright. Empty for an unknown
    // key (GetChildren warns).
    std::vector<eng::Ref<FieldActor>> GetTargetsOf(const std::string& key) const;
    // The group's children that carry a map marker; null, with a warning naming the group, for an unknown
    // key.
    std::shared_ptr<std::vector<eng::Ref<FieldMapMarker>>> GetMarkersOf(const std::string& key) const;
    // The per-child preparation of a group: each live child re-applies its settings (Refresh).
    void PrepareChildren(const std::string& key);
    void PrepareChildren() { PrepareChildren(kDefaultKey); }
    // The default set's event entries, then the key's (the default set again for the default key).
    void SelectMapObjects(const std::string& key);
    LazyTextPart* FindViewEntry(const std::string& key) const;

    const LocationRecord* GetRecord() const { return record_; }
    const MapRecord* GetLinkedRecord() const { return linkedRecord_; }
    std::int32_t GetId() const { return id_; }
    std::int32_t GetFlipKind() const { return flipKind_; }
    std::int32_t GetLinkedValue() const { return linkedValue_; }
    bool IsLinkedValueZero() const { return linkedValueIsZero_; }
    bool IsColumn15One() const { return column15IsOne_; }
    eng::GameObject* GetRootObject() const { return rootObject_.get(); }
    eng::Component* GetRootComponent() const { return rootComponent_.get(); }
    const std::shared_ptr<FieldMapView>& GetMapView() const { return mapView_; }
    const std::vector<std::string>& GetKeys() const { return keys_; }
    const std::shared_ptr<ObjectList>& GetActiveMapObjects() const { return activeMapObjects_; }
    const std::map<std::string, std::shared_ptr<ObjectList>>& GetMapObjectsByKey() const {
        return mapObjectsByKey_;
    }
    const std::map<std::uint32_t, eng::Vector2>& GetPointsById() const { return pointsById_; }
    const std::map<std::int32_t, std::int32_t>& GetExtraTable() const { return extraTable_; }
    // The variant selection the map was built with.
    void SetExtraTable(std::map<std::int32_t, std::int32_t> table) { extraTable_ = std::move(table); }

    std::shared_ptr<void> slotA;
    std::shared_ptr<MapCellLayer> collisionCells;
    std::shared_ptr<MapCellLayer> extraCells;
    std::shared_ptr<MapCellLayer> variableCells;
    std::shared_ptr<std::map<std::string, std::int32_t>> cellObjectValues;
    std::shared_ptr<std::map<std::int32_t, std::shared_ptr<MapEntityPart>>> tileGroups;
    std::shared_ptr<MapEntityPart> tileGrid;
    std::shared_ptr<MapEntityPart> encounterArea;
    // The parents of the map's object layers and its collision shape template; cleared once the map view is
    // released.
    eng::Ref<MapLayerRoots> layerRoots;
    std::shared_ptr<std::vector<std::shared_ptr<MapEntityPart>>> mapObjectControllers;
    std::int32_t stateValue = 0;

    // --- cell flag grids (one grid per floor layer 9 to 11, index layer - 9, repeated on looping axes) ---
    // The map's first grid list (its walls; filled at map entry when the builder gave none) and its optional
    // second list; the combined grids are their cell-wise AND (the field's CombineCellFlags), which the
    // current area may replace on the player's floor. An empty combined list: none combined yet.
    std::vector<RouteGrid> cellFlagGrids;
    std::optional<std::vector<RouteGrid>> secondCellFlagGrids;
    std::vector<RouteGrid> combinedCellFlagGrids;
    // The areas' grids on this map, by area (transport) id, and the grids an on-foot area (kind 1) uses in
    // place of its own; while an area is current its first grid stands for the player's floor.
    std::map<std::int32_t, std::vector<RouteGrid>> areaCellFlagGrids;
    std::optional<std::vector<RouteGrid>> alternativeCellFlagGrids;
    // The rectangles (world units) where no random encounter happens; none unless the map data gives them.
    std::vector<eng::Rect> noEncounterZones;
    // The link points of the map's links (made by the builder), released when the map is destroyed.
    std::vector<std::shared_ptr<MapLinkPoint>> linkPoints;

    // --- the effect render actors whose pictures the map's band meshes show, by effect id ---
    // Keeps the actor under the id (the builder sets it up once per id); a second actor for an id that has
    // one is an ArgumentException naming the id, a null one an ArgumentNullException.
    void AddEffectRender(std::int32_t id, FieldEffectRenderActor* actor);
    // The actor held under the id; null for none.
    FieldEffectRenderActor* FindEffectRender(std::int32_t id) const;
    std::size_t GetEffectRenderCount() const { return effectRenders_.size(); }
    // Switches every held actor on (Enable: an auto-playing effect starts) or off (Disable: stopped, hidden);
    // the builder does so when it makes the map current and when another map takes its place.
    void SetEffectRendersEnabled(bool enabled);

private:
    const LocationRecord* record_ = nullptr;
    // The record's asset group name, kept: the map may be released after the tables are gone (at shutdown).
    std::string name_;
    const MapRecord* linkedRecord_ = nullptr;
    std::int32_t id_ = 0;
    std::int32_t flipKind_ = 0;
    std::int32_t linkedValue_ = -1;
    bool linkedValueIsZero_ = false;
    bool column15IsOne_ = false;
    eng::Ref<eng::GameObject> rootObject_;
    eng::Ref<eng::Component> rootComponent_;
    std::shared_ptr<FieldMapView> mapView_;
    std::map<std::string, std::shared_ptr<ComponentList>> childrenByKey_;
    std::map<std::string, std::shared_ptr<AnimationList>> animationsByKey_;
    std::map<std::string, std::shared_ptr<ComponentList>> type19ByKey_;
    std::map<std::string, std::shared_ptr<ObjectList>> mapObjectsByKey_;
    std::shared_ptr<ObjectList> activeMapObjects_ = std::make_shared<ObjectList>();
    std::vector<std::string> keys_;
    std::map<std::int32_t, std::int32_t> extraTable_;
    std::map<std::uint32_t, eng::Vector2> pointsById_;
    std::map<std::int32_t, eng::Ref<FieldEffectRenderActor>> effectRenders_;
};

}  // namespace game
