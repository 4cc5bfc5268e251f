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
// a slot cannot be loaded. A load reads every part first and changes the game only once all of them read.
struct SaveGameHooks : Seam<SaveGameHooks> {
    // The field-location block of a save, with the save flag (the field location state).
    std::function<std::string(bool saveFlag)> fieldLocationToJson;
    // Reads a saved field-location block without touching the game and answers the step that puts it in;
    // throws for a block that does not read, so a load can refuse the slot before it changes anything.
    std::function<std::function<void()>(const std::string&)> readFieldLocation;
    // The Base64 PNG of the current screen (the screen manager's capture); unset gives the blank thumbnail.
    std::function<std::string()> captureThumbnail;
    // Before an immediate restore: drop the pending event and its owner (the event manager).
    std::function<void()> beforeApply;
    // Reads a save's user data completely (text, save flag) without touching the game and answers the
    // routine that puts it into the store, one step per frame where a load paces itself; throws, naming what
    // does not read, for a text that does not read or gives no record.
    std::function<eng::Routine(const std::string&, bool)> readUserData;
    // After an immediate restore: load the map of the restored field location (the field map view and the
    // current scene controller's map loader).
    std::function<void()> loadSavedMap;
    // After an immediate restore: hide the two sub-panels of the menu window host (start-up installs
    // MenuWindowHost::InstallRestoreLink).
    std::function<void()> hideMenuPanels;
};

}  // namespace game
