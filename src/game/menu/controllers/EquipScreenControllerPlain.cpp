/*
 * Runs the base setup first; the owner passed in is held only once that returns.
 */
#include "game/menu/controllers/EquipScreenControllerPlain.h"

#include "engine/core/GameObject.h"

namespace game {

void EquipScreenControllerPlain::Initialize(eng::GameObject* owner) {
    EquipScreenController::Initialize();
    owner_ = eng::Ref<eng::GameObject>(owner);
}

}  // namespace game
