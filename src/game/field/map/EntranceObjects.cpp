/*
 * Carries out the per-object steps behind the header's two search templates, which walk a list and
 * call in here for one object at a time. A step first finds the components on the object's game
 * object, and an object that lacks them is passed over, so lists may mix kinds of objects.
 */
#include "game/field/map/EntranceObjects.h"

#include "engine/core/GameObject.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldPartsActor.h"
#include "game/field/actors/StartOverlapReceiver.h"
#include "game/field/map/MapEntityParts.h"

namespace game {

namespace {

const MapObjectComponent* MapObjectOf(const eng::Component& object) {
    return object.gameObject()->GetComponent<MapObjectComponent>();
}

// An object without map data matches no id, not even 0.
bool IsNumbered(const eng::Component& object, std::int32_t id) {
    const MapObjectComponent* mapObject = MapObjectOf(object);
    return mapObject != nullptr && mapObject->data != nullptr && mapObject->data->id == id;
}

}  // namespace

std::int32_t EntranceObjects::KindOf(const eng::Component& object) {
    const MapObjectComponent* mapObject = MapObjectOf(object);
    return mapObject != nullptr && mapObject->data != nullptr ? mapObject->data->kind : -1;
}

eng::Component* EntranceObjects::HideIfNumbered(eng::Component& object, std::int32_t id) {
    auto* actor = object.gameObject()->GetComponent<FieldActor>();
    // A match needs an actor as well as the number, so the search passes over a plain object with
    // the same id. The returned actor sits on the same game object, which lets LinkedIdOf find the
    // map record from it.
    if (actor == nullptr || !IsNumbered(object, id))
        return nullptr;
    actor->gameObject()->SetActive(false);
    return actor;
}

std::int32_t EntranceObjects::LinkedIdOf(const eng::Component& object) {
    const MapObjectComponent* mapObject = MapObjectOf(object);
    return mapObject != nullptr && mapObject->record != nullptr ? mapObject->record->linkId : 0;
}

bool EntranceObjects::ResetPartsIfNumbered(eng::Component& object, std::int32_t id) {
    auto* parts = object.gameObject()->GetComponent<FieldPartsActor>();
    if (parts == nullptr || !IsNumbered(object, id))
        return false;
    parts->ResetParts();
    return true;
}

void EntranceObjects::NotifyIfStandingOn(eng::Component& object, const eng::Vector3& position) {
    auto* receiver = object.gameObject()->GetComponent<StartOverlapReceiver>();
    // An object without map data has kind -1, which differs from the skipped kind, so its receiver
    // is still told.
    if (receiver != nullptr && KindOf(object) != kStandingSkippedKind &&
        object.transform()->position() == position)
        receiver->OnStartOverlap();
}

}  // namespace game
