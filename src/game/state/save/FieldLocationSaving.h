#pragma once

namespace game {

// The field location block of every save: the location state's JSON text (with the save's restart flag) is
// written into the slot record, and a load reads the whole block into a new state before it answers the
// step that puts it in, so a block that does not read refuses the slot and changes nothing.
class FieldLocationSaving {
public:
    FieldLocationSaving() = delete;

    // Installs the writer and the reader into the save manager's hooks, and the user data's formation search
    // into the location state (the leader slot's resolution); start-up calls this once.
    static void Install();
};

}  // namespace game
