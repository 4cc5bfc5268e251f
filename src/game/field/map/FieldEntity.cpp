/*
 * Holds one map of the field: its master rows, its view and the objects made for it, grouped under
 * string keys. The constructor reads the rows and collects the named points from the view's tile
 * mesh; callers then hand in children, animations, map objects and effect actors, which the
 * lookups give back by key. Without a master row the getters fall back to a default, except
 * GetInt7, which throws. SelectMapObjects builds the active list from the default entries and one
 * key's entries. Destroy releases the parts in order and leaves the entity without rows, view or
 * lists.
 */
#include "game/field/map/FieldEntity.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/actors/PerspectiveBillboard.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapLayerRoots.h"
#include "game/field/render/FieldMapMarker.h"
#include "game/field/render/MapLinkPoint.h"

namespace game {

namespace {
// Gives an empty string both for a missing row and for the placeholder text, so callers need one
// test for having no name.
std::string NameColumn(const MasterRecord* record, int column) {
    if (record == nullptr)
        return {};
    const std::string& text = record->GetString(column);
    return text == FieldEntity::kPlaceholderText ? std::string() : text;
}

bool IsPointName(const std::string& name) {
    for (const char* pointName : FieldEntity::kPointNames)
        if (name == pointName)
            return true;
    return false;
}
}  // namespace

FieldEntity::FieldEntity(std::int32_t mapId, std::shared_ptr<FieldMapView> view)
    : record_(RecordLookup::Find<LocationRecord>(mapId)), id_(mapId), mapView_(std::move(view)) {
    // GetLinkedId reads record_, which the initialiser list has already set; without a location
    // row it looks up id 0.
    linkedRecord_ = RecordLookup::Find<MapRecord>(GetLinkedId());
    flipKind_ = record_ != nullptr ? record_->GetInt(12) : 0;
    // The -1 for a missing linked row keeps linkedValueIsZero_ false, so a missing row is not
    // taken for a row whose value is 0.
    linkedValue_ = linkedRecord_ != nullptr ? linkedRecord_->GetInt(1) : -1;
    linkedValueIsZero_ = linkedValue_ == 0;
    if (record_ == nullptr)
        return;
    name_ = record_->GetString(1);
    column15IsOne_ = record_->GetInt(15) == 1;
    if (mapView_ == nullptr || mapView_->tileMap.TileMesh == nullptr)
        return;
    for (const MapTileEntry& entry : mapView_->tileMap.TileMesh->entries) {
        // A point needs a position, kind 2 and one of the known point names; other mesh entries
        // are passed over.
        if (!entry.position.has_value() || entry.kind != 2 || !IsPointName(entry.name))
            continue;
        // emplace leaves an existing entry alone and reports false, so a repeated point id stops
        // the construction instead of hiding one of the two points.
        if (!pointsById_.emplace(entry.id, *entry.position).second)
            throw eng::ArgumentException(
                fmt::format("map {}: the point id {} occurs twice", mapId, entry.id));
    }
}

void FieldEntity::SetRoot(eng::GameObject* rootObject, eng::Component* component) {
    rootObject_ = rootObject;
    rootComponent_ = component;
}

// Does nothing before SetRoot has given an object and after Destroy.
void FieldEntity::SetActive(bool active) {
    if (rootObject_)
        rootObject_->SetActive(active);
}

std::int32_t FieldEntity::GetLinkedId() const {
    return record_ != nullptr ? record_->GetInt(11) : 0;
}
std::int32_t FieldEntity::GetInt2() const {
    return record_ != nullptr ? record_->GetInt(2) : 0;
}
std::int32_t FieldEntity::GetInt3() const {
    return record_ != nullptr ? record_->GetInt(3) : 0;
}
std::int32_t FieldEntity::GetInt4() const {
    return record_ != nullptr ? record_->GetInt(4) : 0;
}

// The one column getter that insists on a row: a caller gets an exception instead of a 0 it could
// take for real data.
std::int32_t FieldEntity::GetInt7() const {
    if (record_ == nullptr)
        throw eng::NullReferenceException(fmt::format("map {} has no master row", id_));
    return record_->GetInt(7);
}

std::int32_t FieldEntity::GetKind() const {
    // Without a row the kind counts as 1, which agrees with IsNotKind3 answering true in that
    // case.
    return record_ != nullptr ? record_->GetInt(10) : 1;
}
bool FieldEntity::IsNotKind3() const {
    return record_ == nullptr || record_->GetInt(10) != 3;
}

eng::Vector2Int FieldEntity::GetGridSize() const {
    return record_ != nullptr ? eng::Vector2Int(record_->GetInt(5), record_->GetInt(6))
                              : eng::Vector2Int(0, 0);
}

// The name as the constructor copied it, so it outlives Destroy; unlike the label, it is not
// checked for the placeholder text.
std::string FieldEntity::GetName() const {
    return name_;
}
std::string FieldEntity::GetLabel() const {
    return NameColumn(record_, 2);
}
std::string FieldEntity::GetLinkedName() const {
    return NameColumn(linkedRecord_, 0);
}

std::optional<std::string> FieldEntity::GetEventName() const {
    const Table3Record* event = RecordLookup::Find<Table3Record>(record_ != nullptr ? record_->GetInt(1) : 0);
    if (event == nullptr)
        return std::nullopt;
    return event->GetString(0);
}

eng::Color FieldEntity::GetMapColor(bool keepAlpha) const {
    // Opaque black stands in when the view, its mesh or the mesh colour is missing. Without
    // keepAlpha the alpha becomes 0 whatever the source, so the fallback is then (0, 0, 0, 0).
    eng::Color color(0.0f, 0.0f, 0.0f, 1.0f);
    if (mapView_ != nullptr && mapView_->tileMap.TileMesh != nullptr && mapView_->tileMap.TileMesh->color)
        color = *mapView_->tileMap.TileMesh->color;
    if (!keepAlpha)
        color.a = 0.0f;
    return color;
}

void FieldEntity::GetFlip(bool& loopX, bool& loopY) const {
    switch (flipKind_) {
        case 0:
            loopX = false, loopY = false;
            break;
        case 1:
            loopX = true, loopY = false;
            break;
        case 2:
            loopX = false, loopY = true;
            break;
        case 3:
            loopX = true, loopY = true;
            break;
        // Another flip kind leaves both arguments as they were, so a caller has to set them
        // beforehand, as GetFlipFactors does.
        default:
            break;
    }
}

void FieldEntity::GetFlipFactors(std::int32_t& x, std::int32_t& y) const {
    // Starting from false gives the factors 0 and 0 for an unknown flip kind. Kind 2 sets loopY
    // alone and gives x 0, y 1.
    bool loopX = false;
    bool loopY = false;
    GetFlip(loopX, loopY);
    x = loopX ? 1 : 0;
    y = loopY ? 1 : 0;
}

std::optional<std::string> FieldEntity::GetMapName() const {
    if (mapView_ == nullptr)
        return std::nullopt;
    return mapView_->name;
}

void FieldEntity::AddChildren(const std::string& key, std::shared_ptr<ComponentList> components) {
    keys_.push_back(key);
    childrenByKey_[key] = components;
    if (components == nullptr)
        throw eng::NullReferenceException(
            fmt::format("map {}: layer set '{}' was given no components", id_, key));
    // The colliders get a list of their own, so GetType19Components need not filter the children
    // at each call. It is built once: components added to the children list later do not appear in
    // it.
    auto colliders = std::make_shared<ComponentList>();
    for (const eng::Ref<MapObjectComponent>& component : *components) {
        if (!component || component->dataType != ColliderMapObject::kDataType)
            continue;
        // The type number alone is not relied on; the cast confirms the class before the component
        // is stored as a collider.
        if (auto* collider = dynamic_cast<ColliderMapObject*>(component.get()))
            colliders->emplace_back(collider);
    }
    type19ByKey_[key] = colliders;
}

void FieldEntity::SetAnimations(const std::string& key, std::shared_ptr<AnimationList> players) {
    animationsByKey_[key] = std::move(players);
}

void FieldEntity::SetMapObjects(const std::string& key, std::shared_ptr<ObjectList> objects) {
    // A null list is ignored and an earlier list under the key stays, whereas SetAnimations stores
    // a null as given.
    if (objects != nullptr)
        mapObjectsByKey_[key] = std::move(objects);
}

namespace {
template <class Map>
auto FindWithWarning(const Map& table, const std::string& key, const char* what, std::int32_t id) ->
    typename Map::mapped_type {
    // An empty key counts as missing even if the table has an entry for it. The warning is for a
    // missing key; a null list stored under a key comes back without one.
    if (!key.empty())
        if (const auto it = table.find(key); it != table.end())
            return it->second;
    eng::Debug::LogWarning(fmt::format("FieldEntity: map {} has no {} under the key '{}'", id, what, key));
    return nullptr;
}
}  // namespace

std::shared_ptr<FieldEntity::ComponentList> FieldEntity::GetChildren(const std::string& key) const {
    return FindWithWarning(childrenByKey_, key, "children", id_);
}

std::shared_ptr<FieldEntity::AnimationList> FieldEntity::GetAnimations(const std::string& key) const {
    // Quiet when the key is missing, unlike the lookups of children and colliders: a key without
    // animations logs nothing.
    if (key.empty())
        return nullptr;
    const auto it = animationsByKey_.find(key);
    return it == animationsByKey_.end() ? nullptr : it->second;
}

std::shared_ptr<FieldEntity::ComponentList> FieldEntity::GetType19Components(const std::string& key) const {
    return FindWithWarning(type19ByKey_, key, "collider objects", id_);
}

void FieldEntity::SetChildrenActive(const std::string& key, bool active) {
    const std::shared_ptr<ComponentList> children = GetChildren(key);
    if (children == nullptr)
        return;
    for (const eng::Ref<MapObjectComponent>& component : *children)
        if (component)
            component->gameObject()->SetActive(active);
}

std::vector<eng::Ref<FieldActor>> FieldEntity::GetTargetsOf(const std::string& key) const {
    // An unknown key gives an empty list after GetChildren's warning, so the result can be looped
    // over without a null check.
    std::vector<eng::Ref<FieldActor>> targets;
    if (const std::shared_ptr<ComponentList> children = GetChildren(key))
        for (const eng::Ref<MapObjectComponent>& child : *children)
            if (child)
                if (auto* actor = child->gameObject()->GetComponent<FieldActor>())
                    targets.emplace_back(actor);
    return targets;
}

std::shared_ptr<std::vector<eng::Ref<FieldMapMarker>>> FieldEntity::GetMarkersOf(
    const std::string& key) const {
    const auto it = key.empty() ? childrenByKey_.end() : childrenByKey_.find(key);
    // A null list stored under the key is treated as a missing group here and also warns. A group
    // that exists but holds no markers gives an empty list, so null and empty mean different
    // things to the caller.
    if (it == childrenByKey_.end() || it->second == nullptr) {
        eng::Debug::LogWarning(fmt::format("FieldEntity: map {} has no marker group '{}'", id_, key));
        return nullptr;
    }
    auto markers = std::make_shared<std::vector<eng::Ref<FieldMapMarker>>>();
    for (const eng::Ref<MapObjectComponent>& child : *it->second)
        if (child)
            if (auto* marker = child->gameObject()->GetComponent<FieldMapMarker>())
                markers->emplace_back(marker);
    return markers;
}

void FieldEntity::PrepareChildren(const std::string& key) {
    if (const std::shared_ptr<ComponentList> children = GetChildren(key))
        for (const eng::Ref<MapObjectComponent>& child : *children)
            if (child)
                child->Refresh();
}

void FieldEntity::HideAllKeyedChildren() {
    if (mapView_ == nullptr)
        return;
    // Goes by the view's keys, not by the keys added here: a view key without children logs a
    // warning, and children under a key the view lacks keep their state.
    for (const auto& [key, info] : mapView_->objectsByKey)
        SetChildrenActive(key, false);
}

void FieldEntity::SelectMapObjects(const std::string& key) {
    const auto defaults = mapObjectsByKey_.find(kDefaultKey);
    // Throws before the active list is touched, so a failed selection leaves the current one in
    // force.
    if (defaults == mapObjectsByKey_.end() || defaults->second == nullptr)
        throw eng::KeyNotFoundException(fmt::format("map {} has no default event entries", id_));
    // A copy, so adding the key's entries does not grow the default list. With 3 default entries
    // and 2 under the key, the active list holds 5, defaults first; an unknown key gives the 3
    // defaults.
    auto selected = std::make_shared<ObjectList>(*defaults->second);
    if (const auto it = mapObjectsByKey_.find(key); it != mapObjectsByKey_.end() && it->second != nullptr)
        selected->insert(selected->end(), it->second->begin(), it->second->end());
    // Empties the old list in place, so whoever still shares it sees no stale entries. The stored
    // lists are not affected, because the active list is a separate copy.
    activeMapObjects_->clear();
    activeMapObjects_ = std::move(selected);
}

LazyTextPart* FieldEntity::FindViewEntry(const std::string& key) const {
    return mapView_ != nullptr ? mapView_->FindEntry(key) : nullptr;
}

void FieldEntity::AddEffectRender(std::int32_t id, FieldEffectRenderActor* actor) {
    if (actor == nullptr)
        throw eng::ArgumentNullException(
            fmt::format("map {}: no effect render actor for effect {}", id_, id));
    // One actor per effect id. An entry whose reference has become empty does not count as held,
    // so its id can be given a new actor, and the assignment below overwrites it.
    if (FindEffectRender(id) != nullptr)
        throw eng::ArgumentException(
            fmt::format("map {} holds an effect render actor for effect {}", id_, id));
    effectRenders_[id] = actor;
}

FieldEffectRenderActor* FieldEntity::FindEffectRender(std::int32_t id) const {
    const auto it = effectRenders_.find(id);
    return it == effectRenders_.end() ? nullptr : it->second.get();
}

void FieldEntity::SetEffectRendersEnabled(bool enabled) {
    for (const auto& [id, actor] : effectRenders_) {
        if (FieldEffectRenderActor* held = actor.get()) {
            if (enabled)
                held->Enable();
            else
                held->Disable();
        }
    }
}

void FieldEntity::Destroy() {
    // From here on the getters that read the rows give their fallbacks and GetInt7 throws; values
    // copied by the constructor, such as the name and the flip kind, remain.
    record_ = nullptr;
    linkedRecord_ = nullptr;
    // A root component that is not a map entity part is merely let go, not released.
    if (auto* part = dynamic_cast<MapEntityPart*>(rootComponent_.get()))
        part->Release();
    rootComponent_ = nullptr;
    // The view is shared and may have been released through another holder, so it is asked first.
    if (mapView_ != nullptr && !mapView_->IsReleased())
        mapView_->Release();
    mapView_.reset();
    if (layerRoots)
        layerRoots->Clear();
    layerRoots = nullptr;
    for (const std::shared_ptr<MapLinkPoint>& point : linkPoints)
        if (point != nullptr)
            point->Release();
    linkPoints.clear();
    for (auto& [key, list] : childrenByKey_) {
        if (list == nullptr)
            continue;
        for (const eng::Ref<MapObjectComponent>& component : *list) {
            if (!component)
                continue;
            // Release runs while the component and its game object still exist. The game object is
            // reached through the component, so it is handed over for destruction before the
            // component itself.
            if (!component->IsReleased())
                component->Release();
            eng::Object::Destroy(component->gameObject());
            eng::Object::Destroy(component.get());
        }
    }
    childrenByKey_.clear();
    // After the band meshes that show their pictures: each frees its texture and material copy.
    for (const auto& [id, actor] : effectRenders_)
        if (FieldEffectRenderActor* held = actor.get()) {
            // The actor frees what it holds before its game object goes, since Release needs the
            // live actor.
            held->Release();
            eng::Object::Destroy(held->gameObject());
        }
    effectRenders_.clear();
    for (auto& [key, list] : animationsByKey_)
        if (list != nullptr)
            for (const std::shared_ptr<PerspectiveBillboard>& billboard : *list)
                if (billboard != nullptr)
                    billboard->DestroyObjects();
    animationsByKey_.clear();
    // AddChildren picked these from the child lists, whose loop above has already run their
    // Release; here just their game objects are handed over.
    for (auto& [key, list] : type19ByKey_)
        if (list != nullptr)
            for (const eng::Ref<MapObjectComponent>& component : *list)
                if (component)
                    eng::Object::Destroy(component->gameObject());
    type19ByKey_.clear();
    keys_.clear();
    mapObjectsByKey_.clear();
    // Emptied but not dropped, because SelectMapObjects dereferences this list without a null
    // check.
    activeMapObjects_->clear();
    slotA.reset();
    collisionCells.reset();
    extraCells.reset();
    if (tileGrid != nullptr)
        tileGrid->Release();
    tileGrid.reset();
    if (encounterArea != nullptr)
        encounterArea->Release();
    encounterArea.reset();
    if (mapObjectControllers != nullptr)
        for (std::shared_ptr<MapEntityPart>& controller : *mapObjectControllers) {
            if (controller != nullptr)
                controller->Release();
            // Clears the slot in the shared list itself, so another holder of that list finds null
            // instead of a released controller.
            controller.reset();
        }
    mapObjectControllers.reset();
    if (tileGroups != nullptr)
        for (auto& [number, group] : *tileGroups)
            if (group != nullptr)
                group->Release();
    tileGroups.reset();
    pointsById_.clear();
    // The root goes last and at once, after the steps above have released the parts and objects
    // that may hang below it.
    if (rootObject_)
        eng::Object::DestroyImmediate(rootObject_.get());
    rootObject_ = nullptr;
}

}  // namespace game
