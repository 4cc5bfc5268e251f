/*
 * Looks up a unit view's two materials, testing the view before its renderer so that a missing
 * link gives null rather than a bad access.
 */
#include "game/battle/tasks/TaskSpriteLook.h"

#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"

namespace game {

eng::Material* TaskSpriteLook::MainMaterial(const BattleUnitView* view) {
    return view == nullptr || view->body == nullptr ? nullptr : view->body->GetMaterial();
}

eng::Material* TaskSpriteLook::SecondMaterial(const BattleUnitView* view) {
    return view == nullptr || view->secondRenderer == nullptr ? nullptr : view->secondRenderer->GetMaterial();
}

}  // namespace game
