/*
 * Writes and reads one flag; a stored number other than 1 reads as on.
 */
#include "game/core/common/Preferences.h"

#include "engine/platform/PlayerPrefs.h"

namespace game {

void Preferences::SetEnabled(bool enabled) {
    eng::PlayerPrefs::SetInt(kKey, enabled ? kOn : kOff);
}

bool Preferences::IsEnabled() {
    return eng::PlayerPrefs::GetInt(kKey, kOn) != kOff;
}

}  // namespace game
