// The field map controller's polling of the current map's trigger actors: collected at map entry, looked at
// once a frame while the field walks.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/actors/FieldTriggerActor.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"

namespace game {

void FieldMapController::CollectMapTriggers() {
    mapTriggers_.clear();
    const FieldEntity* map = GetCurrentMap();
    eng::GameObject* root = map != nullptr ? map->GetRootObject() : nullptr;
    if (root == nullptr)
        return;
    for (actors::FieldTrigger* trigger : root->GetComponentsInChildren<actors::FieldTrigger>(true))
        if (dynamic_cast<actors::OffsetZone*>(trigger) == nullptr)
            mapTriggers_.emplace_back(trigger);
}

void FieldMapController::PollTriggers() {
    for (const eng::Ref<actors::FieldTrigger>& held : mapTriggers_) {
        actors::FieldTrigger* trigger = held.get();
        if (trigger == nullptr || !trigger->IsTriggered())
            continue;
        trigger->SetTriggered(false);
        if (trigger->eventName.empty() || host_ == nullptr)
            continue;
        // The event may change the map and with it this list: nothing more is looked at this frame.
        const std::string name = trigger->eventName;
        host_->StartEvent(name, std::nullopt);
        return;
    }
}

}  // namespace game
