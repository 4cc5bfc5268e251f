// The field map controller's wiring of the current map's layer gates to the field event host.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/render/FieldLayerGate.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"

namespace game {

void FieldMapController::WireLayerGates() {
    const FieldEntity* map = GetCurrentMap();
    eng::GameObject* root = map != nullptr ? map->GetRootObject() : nullptr;
    if (root == nullptr)
        return;
    FieldEventHost* host = host_;
    for (FieldLayerGate* gate : root->GetComponentsInChildren<FieldLayerGate>(true))
        gate->fireEvent = [host](const std::string& eventName, FieldLayerGate&, eng::GameObject&) {
            if (host != nullptr && !eventName.empty())
                host->FireEvent(eventName);
        };
}

}  // namespace game
