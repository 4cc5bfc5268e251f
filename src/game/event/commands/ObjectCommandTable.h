#pragma once

namespace game {

// Fills the object contexts' command table (ObjectScriptCommands::Table) once: the 17 object commands, then
// the 18 sound and music commands the main table also holds, under the same names and with the same
// handlers (all but the effect pause and the music pitch). Start-up runs it beside the main table; a second
// call changes nothing.
class ObjectCommandTable {
public:
    ObjectCommandTable() = delete;
    static void Register();
};

}  // namespace game
