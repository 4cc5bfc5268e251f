/*
 * Starts the base controller before storing the owner, so state 0 is entered without it.
 */
#include "game/menu/controllers/EquipScreenControllerKeys.h"

#include "engine/core/GameObject.h"

namespace game {

void EquipScreenControllerKeys::Initialize(eng::GameObject* owner) {
    EquipScreenController::Initialize();
    owner_ = eng::Ref<eng::GameObject>(owner);
}

}  // namespace game
