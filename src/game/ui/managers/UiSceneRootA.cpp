#include "game/ui/managers/UiSceneRootA.h"

namespace game {

eng::Routine UiSceneRootA::MakeRoutine(int first, int second) {
    static_cast<void>(first);
    static_cast<void>(second);
    co_return;
}

}  // namespace game
