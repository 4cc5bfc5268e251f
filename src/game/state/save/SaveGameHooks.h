#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/core/Seam.h"

namespace game {

// The parts of a save and a restore that belong to higher areas (the field's location and map, the screen
// capture, the event and menu state, the restore of the user data). Each owner installs its own; a part left
// empty is skipped (an empty location text, a blank thumbnail), except the user-data restore, without which
// a slot cannot be loaded.
struct SaveGameHooks : Seam<SaveGameHooks> {
    // The field-location block of a save, with the save flag (the field location state).
    std::function<std::string(bool saveFlag)> fieldLocationToJson;
    std::function<void(const std::string&)> fieldLocationFromJson;
    // The Base64 PNG of the current screen (the screen manager's capture); unset gives the blank thumbnail.
    std::function<std::string()> captureThumbnail;
    // The bank-A flags merged into the system data; unset takes them from the script variables.
    std::function<std::vector<bool>()> bankAFlags;
    // Before an immediate restore: drop the pending event and its owner (the event manager).
    std::function<void()> beforeApply;
    // Restores the user data at once (text, save flag).
    std::function<void(const std::string&, bool)> restoreUserData;
    // Restores the user data over frames and calls the callback when done.
    std::function<eng::Routine(const std::string&, std::function<void()>, bool)> restoreUserDataRoutine;
    // After an immediate restore: load the map of the restored field location (the field map view and the
    // current scene controller's map loader).
    std::function<void()> loadSavedMap;
    // After an immediate restore: hide the two sub-panels of the menu window host.
    std::function<void()> hideMenuPanels;
};

}  // namespace game
