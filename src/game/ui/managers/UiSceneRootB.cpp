/*
 * A routine that ignores its value and ends without yielding.
 */
#include "game/ui/managers/UiSceneRootB.h"

namespace game {

eng::Routine UiSceneRootB::MakeRoutine(int value) {
    static_cast<void>(value);
    co_return;
}

}  // namespace game
