/*
 * Runs the standard step first in both overrides, then starts the music routine or its conditional
 * form.
 */
#include "game/battle/apply/MusicChangeResultApplier.h"

namespace game {

void MusicChangeResultApplier::Start() {
    StandardResultApplier::Start();
    StartDisplayRoutine();
}

void MusicChangeResultApplier::ShowSecond() {
    StandardResultApplier::ShowSecond();
    StartDisplayRoutineIfNeeded();
}

}  // namespace game
