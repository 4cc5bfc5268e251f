/*
 * Asks on each frame whether the managers need stepping, and steps them if so.
 */
#include "game/ui/managers/KeptUiStepper.h"

#include "game/ui/managers/UiSceneRoot.h"

namespace game {

void KeptUiStepper::Update() {
    if (UiSceneRoot::ManagersNeedStepper())
        UiSceneRoot::StepManagers();
}

}  // namespace game
