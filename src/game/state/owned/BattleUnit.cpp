#include "game/state/owned/BattleUnit.h"

namespace game {

BattleUnit::~BattleUnit() {
    // The controller's behaviours name this unit; they go first, while it is whole.
    controller_.reset();
}

void BattleUnit::DestroyView() {
    if (view_)
        eng::Object::Destroy(view_.get());
}

void BattleUnit::SetController(std::unique_ptr<Controller> controller) {
    controller_ = std::move(controller);
}

}  // namespace game
