/*
 * Tracks which transport the party uses and where the others stand, on top of a table of entries
 * that it owns. Initialize loads the table; actors, views and motion sets are then bound to
 * entries, saved records are restored onto them, and Switch moves the party from one entry to
 * another. SaveStates writes map, position and facing back to the records. Many decisions rest on
 * one test, whether an entry is both available and of a boardable kind: such a transport has a
 * place of its own on a map, while the others are treated as forms of the party.
 */
#include "game/field/render/TransportManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/render/ActorObjectData.h"
#include "game/state/field/FieldObjectState.h"

namespace game {

namespace {

// Gives null for a missing or dead actor as well as for one without the component, so callers need
// to test just the result.
IFieldObject* FieldObjectOf(FieldActor* actor) {
    if (!eng::Alive(actor))
        return nullptr;
    return actor->gameObject()->GetComponent<IFieldObject>();
}

}  // namespace

TransportManager::TransportManager(TransportTerrainRules rules)
    : table_(std::make_unique<TransportTable>(std::move(rules))) {}

void TransportManager::Initialize() {
    currentMapId_ = 0;
    // The default entry is looked up in the table, so the load has to come first.
    table_->Load();
    defaultEntry_ = table_->FindDefault();
}

void TransportManager::ReleaseViews() {
    currentMapId_ = 0;
    table_->ReleaseViews();
}

// Drops the waiting request along with the entries' bindings; currentEntry_ and previousEntry_
// keep pointing at their entries.
void TransportManager::ResetAll() {
    table_->ResetAll();
    pendingRequest_ = 0;
}

// The entry pointers are cleared together with the table whose entries they refer to. A second
// call is harmless. FindIdByActor and RefreshObjects accept a missing table afterwards, but the
// methods that loop over its entries need it.
void TransportManager::Dispose() {
    if (table_ != nullptr)
        table_->Dispose();
    table_.reset();
    currentEntry_ = previousEntry_ = defaultEntry_ = nullptr;
}

// --- queries
// ------------------------------------------------------------------------------------------------

std::int32_t TransportManager::GetKind(std::int32_t id) const {
    const TransportEntry* entry = Find(id);
    return entry != nullptr ? entry->kind : 0;
}

// An unavailable transport answers false whatever its terrain array says, so availability must be
// set before this or CanPass gives a useful answer.
bool TransportManager::CanUseOn(std::int32_t id, std::int32_t attribute) const {
    const TransportEntry* entry = Find(id);
    return entry != nullptr && entry->available && entry->CanUseOn(attribute);
}

bool TransportManager::CanPass(std::int32_t id, std::int32_t attribute) const {
    const TransportEntry* entry = Find(id);
    return entry != nullptr && entry->available && entry->CanPass(attribute);
}

std::int32_t TransportManager::FindIdByActor(const eng::Object* object) const {
    return table_ != nullptr ? table_->FindIdByActor(object) : 0;
}

std::vector<IFieldObject*> TransportManager::GetParkedActors() const {
    std::vector<IFieldObject*> objects;
    for (TransportEntry* entry : table_->Entries()) {
        if (!table_->IsParkedViewKind(entry->id, true))
            continue;
        // Entries without a live actor or a field object are left out, so the list holds no nulls.
        if (IFieldObject* object = FieldObjectOf(entry->actor.get()))
            objects.push_back(object);
    }
    return objects;
}

void TransportManager::CollectActiveActors(std::set<FieldActor*>& actors) const {
    for (const TransportEntry* entry : table_->Entries())
        if (FieldActor* actor = entry->actor.get();
            actor != nullptr && actor->gameObject()->activeInHierarchy())
            actors.insert(actor);
}

// Accepts null, so the result of a failed Find can be passed straight in.
bool TransportManager::IsBoardableAndAvailable(const TransportEntry* entry) const {
    return entry != nullptr && entry->available &&
           TransportTable::InSet(TransportTable::kBoardableKinds, entry->kind);
}

// --- switching
// ----------------------------------------------------------------------------------------------

std::int32_t TransportManager::Switch(const TransportMapView* mapView, std::int32_t id, std::int32_t mapId,
                                      FieldActor* partyActor) {
    // This happens before the target is checked. A refused switch therefore leaves previous and
    // current equal and returns the kind still in use, or 0 when there is none.
    previousEntry_ = currentEntry_;
    TransportEntry* target = Find(id);
    if (target == nullptr || !target->available)
        return previousEntry_ != nullptr ? previousEntry_->kind : 0;
    TransportEntry* previous = previousEntry_;
    if (previous != nullptr && previous->mapId == mapId && IsBoardableAndAvailable(previous)) {
        // The party leaves a boarded transport on this map: its actor takes the party's place.
        FieldActor* actor = previous->actor.get();
        if (eng::Alive(partyActor) && actor != nullptr)
            actor->CopyPlacementFrom(*partyActor);
        // Visibility and directions follow the placement copy, because UpdatePassableDirections
        // reads the terrain around the actor's new position.
        SetActorVisible(previous, true, false);
        UpdatePassableDirections(mapView, previous->id, actor);
    }
    // The transport now being used loses its marker; its actor is not faded out by this call.
    if (IsBoardableAndAvailable(target))
        SetActorVisible(target, false, false);
    // Set before the callbacks run, so that they see the new transport as the current one.
    currentEntry_ = target;
    if (onAreaChanged)
        onAreaChanged(target->id);
    if (onRestored) {
        // The callback runs once. It is moved out and cleared first, so it can register a
        // successor or cause another Switch without being wiped or run twice.
        const std::function<void()> restored = std::move(onRestored);
        onRestored = nullptr;
        restored();
    }
    return target->kind;
}

void TransportManager::AttachPlayer(FieldActor* player) {
    attachedPlayer_ = player;
}

void TransportManager::OnEntered(const std::function<void()>& callback, FieldActor* player) {
    // A null player keeps the one attached earlier, and the change is made before the callback so
    // that it is visible there.
    if (player != nullptr)
        attachedPlayer_ = player;
    if (callback)
        callback();
}

void TransportManager::RefreshObjects(std::int32_t id) const {
    if (table_ != nullptr)
        SetSelectedParts(id);
}

std::int32_t TransportManager::ResolveWalkingForm(std::int32_t id, std::int32_t attribute) const {
    const TransportEntry* entry = Find(id);
    // Just an entry of kind 1 is ever exchanged for another form; an unknown id or any other kind
    // comes back unchanged.
    if (IsBoardableAndAvailable(entry) || entry == nullptr || entry->kind != 1)
        return id;
    for (const TransportEntry* other : table_->Entries()) {
        if (other == entry || IsBoardableAndAvailable(other))
            continue;
        if (TransportTable::InSet(TransportTable::kNoSubstituteKinds, other->kind))
            continue;
        // An unavailable boardable entry gets past the test above but fails here, because CanUseOn
        // also asks for availability. The first match in table order wins: for attribute 3, an
        // available form with use rules {0, 0, 1} would be taken.
        if (CanUseOn(other->id, attribute))
            return other->id;
    }
    return id;
}

// Returns the id of the transport to change to at this spot, or 0 when there is nothing to change
// to. The current transport must itself be available and of a ground kind.
std::int32_t TransportManager::FindBoardable(FieldActor* /*partyActor*/, const eng::Vector3& position,
                                             std::int32_t attributeHere, std::int32_t attributeAhead,
                                             std::int32_t mapId) const {
    const TransportEntry* current = currentEntry_;
    if (current == nullptr || !current->available ||
        !TransportTable::InSet(TransportTable::kGroundKinds, current->kind))
        return 0;
    // While a boardable transport is in use, its pass rules must allow the terrain here before any
    // change is offered.
    if (IsBoardableAndAvailable(current) && !current->CanPass(attributeHere))
        return 0;
    const TransportEntry* found = nullptr;
    for (const TransportEntry* entry : table_->Entries()) {
        if (!entry->available || !TransportTable::InSet(TransportTable::kGroundKinds, entry->kind))
            continue;
        bool hit = false;
        // Three cases count as a hit. A boardable transport must be parked on this map at exactly
        // this position, another form with an actor must be usable on the terrain here, and
        // without an actor kind 1 alone qualifies, again by its use rules.
        if (const FieldActor* actor = entry->actor.get()) {
            if (IsBoardableAndAvailable(entry))
                hit = entry->mapId == mapId && actor->transform()->position() == position;
            else
                hit = entry->CanUseOn(attributeHere);
        } else {
            hit = entry->kind == 1 && entry->CanUseOn(attributeHere);
        }
        if (hit) {
            // Table order decides between several matches, since the search ends at the first one,
            // even if that is the current entry.
            found = entry;
            break;
        }
    }
    if (found == nullptr)
        return 0;
    // Boarding also depends on the next tile: a boardable find is refused when it cannot pass the
    // terrain ahead.
    if (IsBoardableAndAvailable(found) && !found->CanPass(attributeAhead))
        return 0;
    return found == current ? 0 : found->id;
}

void TransportManager::InvokeWithCurrent(
    const std::function<void(std::int32_t, FieldActor*, std::int32_t)>& callback,
    FieldActor* partyActor) const {
    if (currentEntry_ == nullptr || !callback)
        return;
    // Aboard a transport, the callback gets the current entry with the party's actor. Otherwise it
    // gets the entry used before, with that entry's own actor, which may be null; with no earlier
    // entry there is no call.
    if (IsBoardableAndAvailable(currentEntry_))
        callback(currentEntry_->id, partyActor, currentEntry_->mapId);
    else if (previousEntry_ != nullptr)
        callback(previousEntry_->id, previousEntry_->actor.get(), previousEntry_->mapId);
}

// --- actors on the map
// --------------------------------------------------------------------------------------

void TransportManager::SetActorVisible(TransportEntry* entry, bool visible, bool resetMarker) const {
    if (entry == nullptr)
        return;
    FieldActor* actor = entry->actor.get();
    if (actor == nullptr || !actor->IsTransport())
        return;
    // The actor is shown for either value of `visible`; that flag governs the marker's renderer
    // and its extra behaviour alone.
    actor->FadeIn(0.0f);
    IFieldObject* object = FieldObjectOf(actor);
    FieldActorMarker* marker = object != nullptr ? object->GetMarker() : nullptr;
    if (eng::Alive(marker)) {
        // The marker's kind comes from the actor's data, or is 0 when that is not an
        // ActorObjectData.
        if (resetMarker) {
            const auto* data = dynamic_cast<const ActorObjectData*>(actor->GetEntityData().get());
            marker->SetKind(data != nullptr ? data->markerKind : 0);
            marker->Hide();
        }
        marker->SetRendererEnabled(visible);
        if (eng::Behaviour* extra = marker->extraBehaviour.get())
            extra->set_enabled(visible);
    }
    if (auto* visual = dynamic_cast<FieldActorVisual*>(actor);
        visual != nullptr && visual->HasMotion(kParkedMotionName))
        visual->PlayMotion(kParkedMotionName, std::optional<bool>{}, std::optional<float>{});
}

// Shows or hides at once the actors of available transports on one map, leaving out kind 1. Actors
// belonging to other maps are not touched.
void TransportManager::ShowParkedOnMap(std::int32_t mapId, bool show) const {
    for (const TransportEntry* entry : table_->Entries()) {
        if (entry->kind == 1 || !entry->available || entry->mapId != mapId)
            continue;
        if (FieldActor* actor = entry->actor.get()) {
            if (show)
                actor->FadeIn(0.0f);
            else
                actor->FadeOut(0.0f);
        }
    }
}

// Hides what belongs elsewhere but shows nothing: actors on the new map appear through
// RestoreState or ShowParkedOnMap.
void TransportManager::SetCurrentMap(std::int32_t mapId) {
    currentMapId_ = mapId;
    for (const TransportEntry* entry : table_->Entries())
        if (entry->available && entry->mapId != mapId)
            if (FieldActor* actor = entry->actor.get())
                actor->FadeOut(0.0f);
}

void TransportManager::UpdatePassableDirections(const TransportMapView* mapView, std::int32_t id,
                                                FieldActor* actorObject) const {
    // A missing actor is logged and ends the update. The exception is caught right here, so Switch
    // and RestoreState carry on after it.
    try {
        if (!eng::Alive(actorObject))
            throw eng::ArgumentNullException(fmt::format(
                "TransportManager: transport {} has no actor to take its passable directions", id));
    } catch (const eng::ArgumentNullException& error) {
        eng::Debug::LogError(error.what());
        return;
    }
    if (!table_->IsGroundKind(id))
        return;
    IFieldObject* object = FieldObjectOf(actorObject);
    if (object == nullptr || mapView == nullptr)
        return;
    const eng::Vector2 p = mapView->ToMapPosition(actorObject->transform()->position());
    static constexpr std::array<std::pair<std::int32_t, eng::Vector2>, 4> kNeighbours{{
        {1, eng::Vector2(0.0f, -1.0f)},
        {2, eng::Vector2(1.0f, 0.0f)},
        {4, eng::Vector2(0.0f, 1.0f)},
        {8, eng::Vector2(-1.0f, 0.0f)},
    }};
    // Each passable neighbour adds its bit. If only the tiles at x + 1 and y + 1 can be passed,
    // the mask is 2 | 4 = 6. A mask of 0 is still stored, which replaces an older one.
    std::int32_t mask = 0;
    for (const auto& [bit, offset] : kNeighbours)
        if (CanPass(id, mapView->GetTerrainAttribute(eng::Vector2(p.x + offset.x, p.y + offset.y))))
            mask |= bit;
    object->SetDirectionMask(mask);
}

// CreateDrawSettings puts the result into movementKind. Kinds 1 and 5 fall under the default, as
// does any unlisted number.
std::int32_t TransportManager::DrawModeOfKind(std::int32_t kind) {
    switch (kind) {
        case 3:
        case 7:
        case 8:
        case 10:
            return 2;
        case 2:
        case 4:
        case 6:
        case 9:
            return 7;
        default:
            return 0;
    }
}

std::shared_ptr<FieldObjectData> TransportManager::CreateDrawSettings(const TransportEntry& entry,
                                                                      std::int32_t id) {
    // A definition filled in by hand lets a transport use the same ActorObjectData as an actor
    // placed by a map. Its size of 16 x 16 pixels is one tile.
    MapObjectDef settings(id);
    settings.masterId = id;
    settings.type = entry.kind;
    settings.width = 16;
    settings.height = 16;
    settings.speedKind = 4;
    settings.movementKind = DrawModeOfKind(entry.kind);
    return FieldObjectData::Create<ActorObjectData>(settings);
}

void TransportManager::CreateActorView(std::int32_t id, FieldActor* actorObject) const {
    TransportEntry* entry = Find(id);
    if (entry == nullptr || !eng::Alive(actorObject))
        return;
    actorObject->SetEntityData(CreateDrawSettings(*entry, id));
    // This link is what later calls work on: without it RestoreState takes over just availability
    // and map, and SaveStates leaves position and facing alone.
    entry->actor = actorObject;
}

void TransportManager::CreateWalkingActor(FieldActor* actor) {
    if (!eng::Alive(actor))
        return;
    // This actor belongs to no table entry, so its definition uses id 0 and a fixed type instead
    // of an entry's kind. It is kept in walkingActor_.
    MapObjectDef settings(0);
    settings.type = 5;
    settings.width = 16;
    settings.height = 16;
    settings.limitA = std::numeric_limits<std::int32_t>::max();
    settings.limitB = std::numeric_limits<std::int32_t>::max();
    actor->SetEntityData(FieldObjectData::Create<ActorObjectData>(settings));
    actor->gameObject()->set_name(kWalkingActorName);
    walkingActor_ = actor;
}

void TransportManager::SetSelectedParts(std::int32_t id) const {
    auto setParts = [](const TransportEntry& entry, bool on) {
        for (const eng::Ref<eng::Component>& part : entry.viewParts)
            if (auto* behaviour = dynamic_cast<eng::Behaviour*>(part.get()))
                behaviour->set_enabled(on);
    };
    // The others are switched off before the selected one is switched on. Entries with the same
    // typeId share one view object and so the same parts, and the reverse order would turn the
    // selected parts off again.
    for (const TransportEntry* entry : table_->Entries())
        if (entry->id != id)
            setParts(*entry, false);
    if (const TransportEntry* selected = table_->FindEntry(id, true))
        setParts(*selected, true);
}

// --- a map's resources
// --------------------------------------------------------------------------------------

void TransportManager::ApplyWalkingFormResources(
    const std::vector<std::pair<std::int32_t, eng::Object*>>* list) const {
    // A null list changes nothing, and ids without an entry are skipped in SetWalkingFormResource.
    if (list == nullptr)
        return;
    for (const auto& [id, resource] : *list)
        SetWalkingFormResource(id, resource);
}

void TransportManager::SetWalkingFormResource(std::int32_t id, eng::Object* resource) const {
    if (TransportEntry* entry = Find(id))
        entry->walkingFormResource = resource;
}

void TransportManager::CollectWalkingForms(const SavedRecords& records) {
    walkingForms_.clear();
    // The first element is reserved for the default form and is null when there is no default, so
    // the list is never empty after this call.
    walkingForms_.push_back(defaultEntry_ != nullptr ? defaultEntry_->walkingFormResource : nullptr);
    for (const std::shared_ptr<FieldObjectState>& record : records) {
        if (record == nullptr || !record->IsAvailable())
            continue;
        const TransportEntry* entry = Find(record->GetRecordId());
        // Just available records of kind 5 with a resource add a form, in record order. The
        // resources must therefore have been set on the entries beforehand.
        if (entry != nullptr && entry->walkingFormResource && entry->kind == 5)
            walkingForms_.push_back(entry->walkingFormResource);
    }
}

void TransportManager::AttachViewRoots(
    const std::vector<std::pair<std::int32_t, eng::GameObject*>>* objects) const {
    if (objects == nullptr)
        return;
    for (TransportEntry* entry : table_->Entries()) {
        for (const auto& [key, object] : *objects) {
            // The key is compared with the type id, not the transport id, so one object can serve
            // several entries. If several live objects share a key, the last one stays, because
            // the parts are cleared for each match.
            if (key != entry->typeId || !eng::Alive(object))
                continue;
            entry->viewObject = object;
            entry->viewParts.clear();
            for (eng::Component* component : object->GetComponents<eng::Behaviour>())
                entry->viewParts.emplace_back(component);
        }
    }
}

// Puts the highest stamp first. An object without a record counts as 0, and equal stamps keep
// their order: stamps 5, 9 and none become 9, 5, none.
void TransportManager::SortBySavedOrder(std::vector<IFieldObject*>& objects, const SavedRecords& records,
                                        const TransportManager& manager) {
    auto orderOf = [&](IFieldObject* object) -> std::int64_t {
        const std::int32_t id = object != nullptr ? manager.FindIdByActor(object->GetActor()) : 0;
        for (const std::shared_ptr<FieldObjectState>& record : records)
            if (record != nullptr && record->GetRecordId() == id)
                return record->GetStamp();
        return 0;
    };
    std::stable_sort(objects.begin(), objects.end(),
                     [&](IFieldObject* a, IFieldObject* b) { return orderOf(a) > orderOf(b); });
}

void TransportManager::AssignStackOffsets(const std::vector<IFieldObject*>& objects) {
    std::vector<FieldCharacter*> actors;
    for (IFieldObject* object : objects) {
        FieldActor* actor = object != nullptr ? object->GetActor() : nullptr;
        auto* character = dynamic_cast<FieldCharacter*>(actor);
        if (character != nullptr && character->GetEntityData() != nullptr)
            actors.push_back(character);
    }
    const auto count = static_cast<std::int32_t>(actors.size());
    // The last actor gets offset 0 and earlier ones go below it: three actors get -2, -1 and 0, a
    // single one gets 0. Objects filtered out above take up no step.
    for (std::int32_t i = 0; i < count; ++i)
        actors[static_cast<std::size_t>(i)]->SetStackOffset(static_cast<float>(i - (count - 1)));
}

// The list is taken by value, so sorting it leaves the caller's order alone. The sort comes first
// because offsets follow list position, giving the newest stamp the lowest offset.
void TransportManager::RefreshAreaObject(std::vector<IFieldObject*> objects,
                                         const SavedRecords& records) const {
    SortBySavedOrder(objects, records, *this);
    AssignStackOffsets(objects);
}

// --- motion sets
// --------------------------------------------------------------------------------------------

void TransportManager::SetWalkingMotionSet(std::shared_ptr<FieldCharacterObject> motionSet) const {
    // All entries of kind 1 share this one set, hence a copy of the pointer for each instead of a
    // move.
    for (TransportEntry* entry : table_->Entries())
        if (entry->kind == 1)
            entry->motionSet = motionSet;
}

void TransportManager::SetMotionSets(std::int32_t id, std::shared_ptr<FieldCharacterObject> motionSet,
                                     std::shared_ptr<FieldCharacterObject> overrideMotionSet,
                                     eng::Object* extraRef) const {
    TransportEntry* entry = Find(id);
    if (entry == nullptr)
        return;
    // The main set is replaced even by null, whereas a null override or extra reference keeps what
    // the entry already has.
    entry->motionSet = std::move(motionSet);
    if (overrideMotionSet != nullptr)
        entry->overrideMotionSet = std::move(overrideMotionSet);
    if (extraRef != nullptr)
        entry->extraRef = extraRef;
}

void TransportManager::ApplyCurrentMotion(FieldActor* actor) const {
    // The main set must be present even when an override would be used, because without it nothing
    // is applied.
    if (currentEntry_ == nullptr || currentEntry_->motionSet == nullptr || !eng::Alive(actor))
        return;
    auto* character = dynamic_cast<FieldCharacter*>(actor);
    // An override takes precedence and is meant for a FieldCharacter; any other actor keeps its
    // look in this branch.
    if (currentEntry_->overrideMotionSet != nullptr) {
        if (character != nullptr)
            character->ReplaceAppearance(currentEntry_->overrideMotionSet);
        return;
    }
    if (auto* visual = dynamic_cast<FieldActorVisual*>(actor))
        visual->ReplaceAppearance(currentEntry_->motionSet);
}

// --- saving and restoring
// -----------------------------------------------------------------------------------

void TransportManager::SaveStates(const TransportMapView* mapView, const SavedRecords& records) const {
    for (const std::shared_ptr<FieldObjectState>& record : records) {
        if (record == nullptr)
            continue;
        const TransportEntry* entry = Find(record->GetRecordId());
        if (entry == nullptr)
            continue;
        record->SetMapValue(entry->mapId);
        // Without an actor the record keeps its earlier position and facing, and just the map
        // value is updated.
        if (const FieldActor* actor = entry->actor.get()) {
            record->SetPosition(FieldLocationState::ToMapPosition(mapView, actor->transform()));
            const eng::Vector3 facing = actor->GetFacing();
            record->SetFacing(DirectionUtil::ToFlags(eng::Vector2(facing.x, facing.y)));
        }
    }
}

void TransportManager::RestoreState(const TransportMapView* mapView, FieldObjectState& record,
                                    bool skipPlacement, bool resetMarker) const {
    TransportEntry* entry = Find(record.GetRecordId());
    if (entry == nullptr)
        return;
    // Availability and map are restored before the early return, so they take effect even without
    // an actor or with placement skipped. The boardable test and CanPass below depend on them too.
    entry->available = record.IsAvailable();
    entry->mapId = record.GetMapValue();
    FieldActor* actor = entry->actor.get();
    if (actor == nullptr || skipPlacement)
        return;
    const eng::Vector3 world = FieldLocationState::ToWorldPosition(mapView, record.GetPosition());
    const std::int32_t layer = FieldLocationState::LayerOf(record.GetPosition());
    // World x and y come from the saved position, while z is the base order of the saved layer.
    actor->Place(
        eng::Vector3(world.x, world.y, static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer))), layer,
        record.GetFacing());
    // Placement is finished by now, which the passable directions need, and onTransportPlaced
    // comes last so that it meets a shown actor with its directions updated. Other forms are
    // placed as well but hidden.
    if (IsBoardableAndAvailable(entry)) {
        SetActorVisible(entry, true, resetMarker);
        UpdatePassableDirections(mapView, entry->id, actor);
        if (onTransportPlaced)
            onTransportPlaced(entry->id, actor);
    } else {
        actor->FadeOut(0.0f);
    }
}

// Actors should be bound through CreateActorView before this, since RestoreState places only those
// it finds on the entries.
void TransportManager::RestoreStates(const TransportMapView* mapView, const SavedRecords& records,
                                     bool skipPlacement, bool resetMarker) const {
    for (const std::shared_ptr<FieldObjectState>& record : records)
        if (record != nullptr)
            RestoreState(mapView, *record, skipPlacement, resetMarker);
}

// --- callbacks and the request
// ------------------------------------------------------------------------------

void TransportManager::ForEachRideable(
    const std::function<void(std::int32_t, std::int32_t, const std::string&)>& callback) const {
    // Goes by kind alone, so transports not yet available are reported too.
    if (!callback)
        return;
    for (const TransportEntry* entry : table_->Entries())
        if (TransportTable::InSet(TransportTable::kBoardableKinds, entry->kind))
            callback(entry->id, entry->kind, entry->nameKey);
}

void TransportManager::ForEachAvailable(
    const std::function<void(std::int32_t, std::int32_t, FieldActor*)>& callback) const {
    if (!callback)
        return;
    // The actor passed on can be null, as availability does not depend on having one.
    for (const TransportEntry* entry : table_->Entries())
        if (entry->available)
            callback(entry->id, entry->mapId, entry->actor.get());
}

// The first request wins: with 3 waiting, a later 5 is dropped until TryTakePendingRequest has
// fetched the 3.
void TransportManager::SetPendingRequest(std::int32_t id) {
    if (pendingRequest_ <= 0)
        pendingRequest_ = id;
}

// Hands a request out once and clears it, which lets the next one in. `id` is left unchanged when
// nothing is waiting.
bool TransportManager::TryTakePendingRequest(std::int32_t& id) {
    if (pendingRequest_ == 0)
        return false;
    id = pendingRequest_;
    pendingRequest_ = 0;
    return true;
}

}  // namespace game
