/*
 * Forwards seId from the settings to the sound manager singleton, after checking that one exists.
 */
#include "game/battle/effects/SoundPlayer.h"

#include "game/system/sound/SoundManager.h"

namespace game {

void SoundPlayer::OnBeginMaterial(eng::Material* /*material*/) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(settings.seId);
}

}  // namespace game
