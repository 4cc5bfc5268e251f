// The object passes of the field's touch handler that a map set-up runs with the player.

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/render/FieldObjectData.h"
#include "game/field/render/FieldRegisteredObjects.h"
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
        if (actor == nullptr || actor == &except || dynamic_cast<FieldEventObject*>(actor) != nullptr ||
            mapObject == nullptr || mapObject->data == nullptr || mapObject->record == nullptr)
            continue;
        objects.push_back({actor, mapObject});
    }
    return objects;
}

void RunHidePass(FieldActor& player) {
    const std::vector<SetUpObject> objects = ActiveMapActors(player);
    const eng::Vector3 at = player.transform()->position();
    // The data id of each hidden object and the link id it names (a later object of the same id wins).
    std::map<std::int32_t, std::int32_t> hidden;
    for (const SetUpObject& object : objects) {
        if (!eng::Alive(object.actor) || !(object.actor->transform()->position() == at))
            continue;
        object.actor->gameObject()->SetActive(false);
        hidden[object.mapObject->data->id] = object.mapObject->record->linkId;
    }
    for (const auto& [id, link] : hidden) {
        if (link < 1)
            continue;
        for (const SetUpObject& object : objects)
            if (eng::Alive(object.actor) && object.mapObject->data->id == link)
                object.actor->ResetMotion();
    }
}

}  // namespace

void FieldObjectTouchHandler::RunObjectPass(FieldObjectTouchHandler* /*handler*/, std::int32_t mode,
                                            FieldActor* actor, PartyEffectSink* /*sink*/) {
    if (actor == nullptr || !eng::Alive(actor))
        return;
    if (mode == kHidePass)
        RunHidePass(*actor);
}

}  // namespace game
