// The field's touch handler: the objects the player's steps set off and the object passes a map set-up runs
// with the player.

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/render/MovingActorData.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldStepController.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

struct SetUpObject {
    FieldActor* actor = nullptr;
    const MapObjectComponent* mapObject = nullptr;
};

// The registered objects that are active field actors built from map settings, the given actor and the map
// links (which must stay where the player may stand) excluded.
std::vector<SetUpObject> ActiveMapActors(const FieldActor& except) {
    std::vector<SetUpObject> objects;
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        if (!member || !member->gameObject()->activeInHierarchy())
            continue;
        auto* actor = member->gameObject()->GetComponent<FieldActor>();
        const auto* mapObject = member->gameObject()->GetComponent<MapObjectComponent>();
        // The checks on data and record let the hide pass read both without testing them again.
        if (actor == nullptr || actor == &except || dynamic_cast<FieldEventObject*>(actor) != nullptr ||
            mapObject == nullptr || mapObject->data == nullptr || mapObject->record == nullptr)
            continue;
        objects.push_back({actor, mapObject});
    }
    return objects;
}

// Whether the hide pass may hide the object: a still map object (its data the still object's) is what a saved
// place can stand in (an open door, say). The map's walker actors (townspeople, and the save point, chests
// and signs built as actors) stay where the map put them: a party saved on a save point's tile would
// otherwise load beside a save point that no longer answers.
bool IsHideable(const SetUpObject& object) {
    // Both casts must succeed: the actor's class and the class of its data each have to match.
    return dynamic_cast<const MapObjectActor*>(object.actor) != nullptr &&
           dynamic_cast<const MovingActorData*>(object.mapObject->data.get()) != nullptr;
}

void RunHidePass(FieldActor& player) {
    // The list is taken before anything is hidden, so a linked object hidden by this same pass can
    // still be found in the second loop.
    const std::vector<SetUpObject> objects = ActiveMapActors(player);
    const eng::Vector3 at = player.transform()->position();
    // The data id of each hidden object and the link id it names (a later object of the same id wins).
    std::map<std::int32_t, std::int32_t> hidden;
    for (const SetUpObject& object : objects) {
        // The positions must be equal in x, y and z; an object in the same tile at another z stays
        // visible. The list holds plain pointers across the SetActive calls, so each actor is
        // tested for being alive first.
        if (!eng::Alive(object.actor) || !IsHideable(object) ||
            !(object.actor->transform()->position() == at))
            continue;
        object.actor->gameObject()->SetActive(false);
        hidden[object.mapObject->data->id] = object.mapObject->record->linkId;
    }
    // Links are followed only once the hiding is done. If object 12 was hidden and names link 7,
    // each listed actor whose data id is 7 has its motion reset; a link below 1 names nothing.
    for (const auto& [id, link] : hidden) {
        if (link < 1)
            continue;
        for (const SetUpObject& object : objects)
            if (eng::Alive(object.actor) && object.mapObject->data->id == link)
                object.actor->ResetMotion();
    }
}

// The active registered map objects (a map-object component with data), in registry order.
std::vector<MapObjectComponent*> ActiveMapObjects() {
    std::vector<MapObjectComponent*> objects;
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll()) {
        if (!member || !member->gameObject()->activeInHierarchy())
            continue;
        auto* object = member->gameObject()->GetComponent<MapObjectComponent>();
        // Callers read the data of the objects returned without a null test, so those without it
        // are left out here.
        if (object != nullptr && eng::Alive(object) && object->data != nullptr)
            objects.push_back(object);
    }
    return objects;
}

// The objects the touches look at: active, of a kind the table enables, never of kind 4.
std::vector<MapObjectComponent*> TouchCandidates(const FieldObjectTouchHandler::KindTable& kinds) {
    std::vector<MapObjectComponent*> objects;
    for (MapObjectComponent* object : ActiveMapObjects()) {
        const std::int32_t kind = object->data->kind;
        // The range is tested before the kind is used as an index: with a table of 10 entries,
        // kinds -1 and 10 both drop out.
        if (kind < 0 || kind >= static_cast<std::int32_t>(kinds.size()) ||
            kinds[static_cast<std::size_t>(kind)] == 0 || kind == FieldObjectTouchHandler::kNeverTouchedKind)
            continue;
        objects.push_back(object);
    }
    return objects;
}

// Accepts either the map object component itself or another component of the same game object.
// Null and destroyed components give null.
MapObjectComponent* TouchMapObjectOf(eng::Component* object) {
    if (object == nullptr || !eng::Alive(object))
        return nullptr;
    if (auto* mapObject = dynamic_cast<MapObjectComponent*>(object))
        return mapObject;
    return object->gameObject()->GetComponent<MapObjectComponent>();
}

void LogZeroValue(const MapObjectComponent& object) {
    eng::Debug::LogErrorFormat("FieldObjectTouchHandler: the occupied object {} has no value (0)",
                               object.data->id);
}

}  // namespace

void FieldObjectTouchHandler::AddOccupied(eng::Component* object) {
    const MapObjectComponent* mapObject = TouchMapObjectOf(object);
    if (mapObject == nullptr)
        return;
    const std::int32_t id = mapObject->data->id;
    // An id already held keeps its place and its reference: adding 5, 8 and 5 again leaves 5, 8,
    // so the latest is still 8.
    if (std::none_of(occupied_.begin(), occupied_.end(),
                     [id](const auto& entry) { return entry.first == id; }))
        occupied_.emplace_back(id, eng::Ref<eng::Component>(object));
}

void FieldObjectTouchHandler::RemoveOccupied(eng::Component* object) {
    const MapObjectComponent* mapObject = TouchMapObjectOf(object);
    if (mapObject == nullptr)
        return;
    const std::int32_t id = mapObject->data->id;
    // Matching goes by data id, not by component, so any component of an object with that id
    // removes the entry.
    occupied_.erase(std::remove_if(occupied_.begin(), occupied_.end(),
                                   [id](const auto& entry) { return entry.first == id; }),
                    occupied_.end());
}

eng::Component* FieldObjectTouchHandler::GetLatestTouched() const {
    // Entries are appended in order of arrival, so the last one is the newest still occupied.
    return occupied_.empty() ? nullptr : occupied_.back().second.get();
}

void FieldObjectTouchHandler::Clear() {
    onTouched = nullptr;
    occupied_.clear();
}

// Compares with the actor's exact position, not the cell centre that CheckTouch uses, and changes
// nothing. An actor between two cells therefore matches only an object at that very point.
bool FieldObjectTouchHandler::IsObjectAtActor(const FieldActor& actor, const KindTable& kinds) {
    const eng::Vector3 at = actor.transform()->position();
    for (MapObjectComponent* object : TouchCandidates(kinds))
        if (object->touchable && object->transform()->position() == at)
            return true;
    return false;
}

eng::Vector3 FieldObjectTouchHandler::CellTarget(const FieldActor& actor) const {
    const eng::Vector3 at = actor.transform()->position();
    if (mapQueries_ == nullptr)
        return at;
    const eng::Vector3 world = mapQueries_->CellToWorld(mapQueries_->WorldToCell(at));
    // The cell's own z is a drawing order, so the actor's z is kept: a centre of (3.5, 1.5, 9) and
    // an actor at z 2 give (3.5, 1.5, 2). Touches compare all three values with this point.
    return {world.x, world.y, at.z};
}

// The object must have a map object component with data, as those from ActiveMapObjects do. One
// whose extra value is 0 is logged and not added.
void FieldObjectTouchHandler::KeepOccupied(eng::Component* object) {
    const MapObjectComponent* mapObject = TouchMapObjectOf(object);
    if (mapObject->data->extraValue != 0)
        AddOccupied(object);
    else
        LogZeroValue(*mapObject);
}

void FieldObjectTouchHandler::StartEvent(eng::Component* object, FieldActor& /*actor*/,
                                         PartyEffectSink* sink) {
    // Without a sink or a runner no event starts, although the object may already have been
    // activated.
    FieldEventRunner* runner = sink != nullptr ? sink->GetEventRunner() : nullptr;
    if (runner == nullptr)
        return;
    if (auto* target = object->gameObject()->GetComponent<FieldActor>())
        runner->StartObjectInteraction(target);
}

// The order is fixed: the actor is recorded as boarded, the map queries are told, then the
// listener, and the object's own OnTouched runs last. Each of the first three is skipped when its
// receiver is absent.
void FieldObjectTouchHandler::ActivateObject(eng::Component* object, FieldActor& /*actor*/,
                                             PartyEffectSink* /*sink*/) {
    MapObjectComponent* mapObject = TouchMapObjectOf(object);
    if (mapObject == nullptr)
        return;
    if (auto* target = object->gameObject()->GetComponent<FieldActor>())
        FieldMoveContext::Instance().AddBoarded(target);
    if (mapQueries_ != nullptr)
        mapQueries_->OnObjectTouched(object);
    if (onTouched)
        onTouched(object);
    mapObject->OnTouched();
}

// Goes through all candidates without stopping at the first hit, so several objects on one cell
// can each be set off. The answer is false once any object was activated; occupied objects alone
// leave it true.
bool FieldObjectTouchHandler::CheckTouch(PartyEffectSink& sink, FieldActor& actor, std::int32_t /*cellX*/,
                                         std::int32_t /*cellY*/, const KindTable& kinds) {
    const eng::Vector3 at = actor.transform()->position();
    // Records the actor's position as it is, before it is moved to the cell centre for the
    // comparisons.
    FieldMoveContext::Instance().SetPlayerStart({at.x, at.y});
    const eng::Vector3 target = CellTarget(actor);
    bool result = true;
    for (MapObjectComponent* object : TouchCandidates(kinds)) {
        const bool standing = object->touchable && object->transform()->position() == target;
        auto* objectActor = object->gameObject()->GetComponent<FieldActor>();
        switch (object->data->kind) {
            case kOccupiedKind:
                // The listener is told on each check while the actor stands here, even when the
                // object is already held or its value of 0 kept it out. Leaving the cell drops the
                // entry.
                if (standing) {
                    KeepOccupied(object);
                    if (onTouched)
                        onTouched(object);
                } else {
                    RemoveOccupied(object);
                }
                break;
            case kArmedKind:
                // An armed object goes off wherever the actor is; an unarmed one needs the actor
                // on its cell.
                if (standing || object->IsArmed()) {
                    // Read before the activation, which can run the object's own code. The flags
                    // are cleared only if the object came in armed, so arming that happens during
                    // the touch of an unarmed object is kept.
                    const bool armed = object->IsArmed();
                    ActivateObject(object, actor, &sink);
                    StartEvent(object, actor, &sink);
                    result = false;
                    if (armed)
                        object->armFlagA = object->armFlagB = false;
                } else if (objectActor != nullptr) {
                    // An object that is not set off leaves the boarded set, undoing what an
                    // earlier activation added.
                    FieldMoveContext::Instance().RemoveBoarded(objectActor);
                }
                break;
            default:
                if (standing) {
                    ActivateObject(object, actor, &sink);
                    StartEvent(object, actor, &sink);
                    result = false;
                } else if (objectActor != nullptr) {
                    FieldMoveContext::Instance().RemoveBoarded(objectActor);
                }
                break;
        }
    }
    return result;
}

void FieldObjectTouchHandler::ArmKind30Guard(FieldActor& target, eng::Component* object) {
    MapObjectComponent* mapObject = TouchMapObjectOf(object);
    // For anything but an armed object of this kind the target's present counter is left as it
    // was.
    if (mapObject == nullptr || mapObject->data->kind != kArmedKind || !mapObject->IsArmed())
        return;
    eng::Ref<MapObjectComponent> guard(mapObject);
    // The lambda holds a reference rather than a plain pointer, so the counter reads 0 once the
    // object is destroyed.
    target.armingCounter = [guard] { return guard ? guard->armCounter : 0; };
}

// Works without a kind table and handles two kinds only. Unlike CheckTouch it sets off a boarding
// object even when that is not touchable, does not report occupied objects to the listener and
// gives no answer.
void FieldObjectTouchHandler::RunTouchPass(FieldActor& actor, PartyEffectSink* sink) {
    const std::vector<MapObjectComponent*> objects = ActiveMapObjects();
    if (objects.empty())
        return;
    const eng::Vector3 target = CellTarget(actor);
    for (MapObjectComponent* object : objects) {
        const bool here = object->transform()->position() == target;
        if (object->data->kind == kBoardingKind) {
            if (!here)
                continue;
            ActivateObject(object, actor, sink);
            StartEvent(object, actor, sink);
            // Done after the activation, so the object is open to the checks that require
            // touchable from then on, but only if it is marked for it.
            if (object->touchableAgain)
                object->touchable = true;
        } else if (object->data->kind == kOccupiedKind) {
            // Brings the occupied list in line with where the actor is now: objects on its cell
            // are added, the others of this kind removed.
            if (here)
                KeepOccupied(object);
            else
                RemoveOccupied(object);
        }
    }
}

void FieldObjectTouchHandler::RunObjectPass(FieldObjectTouchHandler* handler, std::int32_t mode,
                                            FieldActor* actor, PartyEffectSink* sink) {
    if (actor == nullptr || !eng::Alive(actor))
        return;
    // The hide pass needs no handler, while the touch pass does nothing without one. Any other
    // mode is ignored.
    if (mode == kHidePass)
        RunHidePass(*actor);
    else if (mode == kTouchPass && handler != nullptr)
        handler->RunTouchPass(*actor, sink);
}

}  // namespace game
