#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/render/TransportTable.h"
#include "game/state/field/FieldLocationState.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class FieldActor;
class FieldCharacterObject;
class FieldObjectData;
class FieldObjectState;
class IFieldObject;
struct FieldGraphic;

// What the transport manager asks of the field map view: its conversions between world positions and map
// terms, and the terrain attribute (1-based) of the tile at a map position.
class TransportMapView : public FieldMapPositions {
public:
    virtual std::int32_t GetTerrainAttribute(const eng::Vector2& mapPosition) const = 0;
};

// Decides which transport the party uses on the field map and keeps each transport's actor in step with it:
// the registry (TransportTable), the entry in use now, the one before it and the on-foot default. It
// switches between them when the party boards, leaves or changes its walking form; shows, hides and places
// the transports' actors from their saved records (the user data's field object states) and writes their
// places back for saving; and tells each ground transport's actor where it may move. The field map
// controller owns one (its area state). A plain object; main thread only.
class TransportManager {
public:
    using SavedRecords = std::vector<std::shared_ptr<FieldObjectState>>;

    // The name the walking-form actor's game object takes, and the motion a shown parked actor plays.
    static constexpr const char* kWalkingActorName = "WalkingFormActor";
    static constexpr const char* kParkedMotionName = "parked";

    explicit TransportManager(TransportTerrainRules rules = TransportTerrainRules::Default());

    // --- life cycle ---
    // Loads the table (its errors pass through) and finds the on-foot default.
    void Initialize();
    void ReleaseViews();
    void ResetAll();
    void HideViewRoots() { table_->HideViewRoots(); }
    void Dispose();

    // --- queries ---
    bool IsWalking() const { return currentEntry_ != nullptr && currentEntry_->kind == 1; }
    std::int32_t GetDefaultId() const { return defaultEntry_ != nullptr ? defaultEntry_->id : 0; }
    std::int32_t GetCurrentId() const { return currentEntry_ != nullptr ? currentEntry_->id : 0; }
    std::int32_t GetKind(std::int32_t id) const;
    TransportEntry* Find(std::int32_t id) const { return table_ != nullptr ? table_->Find(id) : nullptr; }
    bool IsRideable(std::int32_t id) const { return table_ != nullptr && table_->IsRideable(id, false); }
    // False for an unknown or unavailable transport; otherwise the entry's rule (1-based attribute).
    bool CanUseOn(std::int32_t id, std::int32_t attribute) const;
    bool CanPass(std::int32_t id, std::int32_t attribute) const;
    std::int32_t FindIdByActor(const eng::Object* object) const;
    // The field objects of the entries whose kind has a parked view (available or not), in table order.
    std::vector<IFieldObject*> GetParkedActors() const;
    // Every live actor whose game object is active in the hierarchy.
    void CollectActiveActors(std::set<FieldActor*>& actors) const;
    static bool IsMissing(const eng::Object* object) { return !eng::Alive(object); }
    TransportEntry* GetCurrentEntry() const { return currentEntry_; }
    TransportEntry* GetPreviousEntry() const { return previousEntry_; }
    TransportEntry* GetDefaultEntry() const { return defaultEntry_; }
    std::int32_t GetCurrentMapId() const { return currentMapId_; }
    TransportTable* GetTable() const { return table_.get(); }

    // --- switching ---
    // Makes the transport current and answers its kind. An unknown or unavailable id answers the kind of the
    // entry that was current (0 for none) and changes nothing but the previous entry. Leaving a boarded
    // transport on this map puts its actor where the party stands and shows it; boarding hides the parked
    // actor.
    std::int32_t Switch(const TransportMapView* mapView, std::int32_t id, std::int32_t mapId,
                        FieldActor* partyActor);
    // The player goes with the current transport: kept as the one the transports' actors are placed by.
    void AttachPlayer(FieldActor* player);
    FieldActor* GetAttachedPlayer() const { return attachedPlayer_.get(); }
    // An area entry is complete: the player (when given) is kept as attached and the callback runs.
    void OnEntered(const std::function<void()>& callback, FieldActor* player);
    // The objects of the area: the view parts of the entry id on, every other entry's off (nothing before
    // the table is made).
    void RefreshObjects(std::int32_t id) const;
    // The walking form that replaces on-foot on the terrain attribute; the id itself when none applies.
    std::int32_t ResolveWalkingForm(std::int32_t id, std::int32_t attribute) const;
    // The transport the party steps onto at the position ahead (0 = none); asked at every step.
    std::int32_t FindBoardable(FieldActor* partyActor, const eng::Vector3& position,
                               std::int32_t attributeHere, std::int32_t attributeAhead,
                               std::int32_t mapId) const;
    void InvokeWithCurrent(const std::function<void(std::int32_t, FieldActor*, std::int32_t)>& callback,
                           FieldActor* partyActor) const;

    // --- actors on the map ---
    void SetActorVisible(TransportEntry* entry, bool visible, bool resetMarker) const;
    // Every available non-walking transport parked on the map with a live actor fades in or out at once.
    void ShowParkedOnMap(std::int32_t mapId, bool show) const;
    void SetCurrentMap(std::int32_t mapId);
    // The direction mask of a ground transport's field object: bit 1 up, 2 right, 4 down, 8 left for each
    // neighbouring tile it may pass onto. A missing object is logged.
    void UpdatePassableDirections(const TransportMapView* mapView, std::int32_t id,
                                  FieldActor* actorObject) const;
    void MoveViews(std::int32_t layer, eng::Transform* parent) { table_->MoveViews(layer, parent); }
    // Sets the actor up with the entry's draw settings; it becomes the entry's actor.
    void CreateActorView(std::int32_t id, FieldActor* actorObject) const;
    static std::shared_ptr<FieldObjectData> CreateDrawSettings(const TransportEntry& entry, std::int32_t id);
    // The draw settings' mode value by kind: 3, 7, 8, 10 give 2; 2, 4, 6, 9 give 7; every other kind 0.
    static std::int32_t DrawModeOfKind(std::int32_t kind);
    // The walking-form actor (the caller makes it from the map builder's actor prefab): set up with the draw
    // settings of kind 5 (id 0, no limits) and named; nothing for none.
    void CreateWalkingActor(FieldActor* actor);
    FieldActor* GetWalkingActor() const { return walkingActor_.get(); }
    // The view parts of every other entry are switched off, those of the available entry id on.
    void SetSelectedParts(std::int32_t id) const;

    // --- a map's resources ---
    void ApplyWalkingFormResources(const std::vector<std::pair<std::int32_t, eng::Object*>>* list) const;
    void SetWalkingFormResource(std::int32_t id, eng::Object* resource) const;
    // The default's walking form, then that of every available saved transport of kind 5 that has one.
    void CollectWalkingForms(const SavedRecords& records);
    const std::vector<eng::Ref<eng::Object>>& GetWalkingForms() const { return walkingForms_; }
    void AttachViewRoots(const std::vector<std::pair<std::int32_t, eng::GameObject*>>* objects) const;
    // Highest saved order value first; an object without a record counts as 0.
    static void SortBySavedOrder(std::vector<IFieldObject*>& objects, const SavedRecords& records,
                                 const TransportManager& manager);
    // The kept objects' actors get the stacking offsets ..., -2, -1, 0 in list order.
    static void AssignStackOffsets(const std::vector<IFieldObject*>& objects);
    // The area objects restacked after an entry was applied: ordered by their saved entries' stamps
    // (SortBySavedOrder), then given their stacking offsets (AssignStackOffsets).
    void RefreshAreaObject(std::vector<IFieldObject*> objects, const SavedRecords& records) const;

    // --- motion sets ---
    void SetWalkingMotionSet(std::shared_ptr<FieldCharacterObject> motionSet) const;
    void SetMotionSets(std::int32_t id, std::shared_ptr<FieldCharacterObject> motionSet,
                       std::shared_ptr<FieldCharacterObject> overrideMotionSet, eng::Object* extraRef) const;
    void ApplyCurrentMotion(FieldActor* actor) const;

    // --- saving and restoring ---
    void SaveStates(const TransportMapView* mapView, const SavedRecords& records) const;
    void RestoreState(const TransportMapView* mapView, FieldObjectState& record, bool skipPlacement,
                      bool resetMarker) const;
    void RestoreStates(const TransportMapView* mapView, const SavedRecords& records, bool skipPlacement,
                       bool resetMarker) const;

    // --- callbacks ---
    void ForEachEntry(const std::function<void(std::int32_t, std::int32_t)>& action) const {
        table_->ForEach(action);
    }
    void ForEachRideable(
        const std::function<void(std::int32_t, std::int32_t, const std::string&)>& callback) const;
    void ForEachAvailable(const std::function<void(std::int32_t, std::int32_t, FieldActor*)>& callback) const;

    // --- one-shot request ---
    // Kept only while none waits; a waiting request is never overwritten.
    void SetPendingRequest(std::int32_t id);
    bool TryTakePendingRequest(std::int32_t& id);
    std::int32_t GetPendingRequest() const { return pendingRequest_; }

    // --- the field display's handlers ---
    // Told with the id each time a transport becomes current (the field HUD follows the area).
    std::function<void(std::int32_t id)> onAreaChanged;
    // Run once, when the next transport becomes current after the saved states were restored.
    std::function<void()> onRestored;

    // Told when a boardable transport is placed from its saved record (the field's rule holder).
    std::function<void(std::int32_t id, FieldActor* actor)> onTransportPlaced;

    // --- keyed actors ---
    // The field's look-up of the actor made for a character id (the keyed actors); null removes it.
    using ActorLookup = std::function<FieldActor*(std::int32_t characterId)>;
    void SetActorLookup(ActorLookup lookup) { actorLookup_ = std::move(lookup); }
    bool HasActorLookup() const { return static_cast<bool>(actorLookup_); }
    // The keyed actor of the character id; null without a look-up or for an id it does not know.
    FieldActor* FindKeyedActor(std::int32_t characterId) const {
        return actorLookup_ ? actorLookup_(characterId) : nullptr;
    }

    // --- the look of the area entries ---
    // The field's look-up of the graphic for a character key (its character field-graphic table); null
    // removes it.
    using GraphicLookup = std::function<std::shared_ptr<const FieldGraphic>(std::int32_t characterKey)>;
    void SetGraphicLookup(GraphicLookup lookup) { graphicLookup_ = std::move(lookup); }
    bool HasGraphicLookup() const { return static_cast<bool>(graphicLookup_); }
    // The graphic the entry of the id shows: the look-up's graphic for the entry's graphic id; none without
    // an entry of the id, a look-up, or a graphic for it.
    std::shared_ptr<const FieldGraphic> GetEntryGraphic(std::int32_t id) const {
        const TransportEntry* entry = Find(id);
        return entry != nullptr && graphicLookup_ ? graphicLookup_(entry->graphicId) : nullptr;
    }

private:
    bool IsBoardableAndAvailable(const TransportEntry* entry) const;

    std::unique_ptr<TransportTable> table_;
    TransportEntry* currentEntry_ = nullptr;
    TransportEntry* previousEntry_ = nullptr;
    TransportEntry* defaultEntry_ = nullptr;
    std::int32_t currentMapId_ = 0;
    std::vector<eng::Ref<eng::Object>> walkingForms_;
    std::int32_t pendingRequest_ = 0;
    eng::Ref<FieldActor> walkingActor_;
    eng::Ref<FieldActor> attachedPlayer_;
    ActorLookup actorLookup_;
    GraphicLookup graphicLookup_;
};

}  // namespace game
