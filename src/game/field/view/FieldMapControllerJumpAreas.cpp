// The field map controller's polling of the map's jump areas: every frame the triggers are checked, each
// jump area of the map looks at the player.
#include "engine/core/GameObject.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/render/FieldSwitchAreas.h"
#include "game/field/view/FieldMapController.h"

namespace game {

void FieldMapController::UpdateJumpAreas() {
    auto* player = dynamic_cast<FieldPlayerActor*>(player_.get());
    if (player == nullptr)
        return;
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        if (object)
            if (auto* area = object->gameObject()->GetComponent<FieldJumpArea>())
                area->CheckActor(*player);
}

}  // namespace game
