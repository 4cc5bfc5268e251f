#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// The component that owns the event scripts' contexts and runs them. Start-up installs the command table
// through it; the interpreter and the rest of the manager come with the event scripts.
class EventManager : public MonoSingleton<EventManager> {
public:
    // Hands the command handlers' table to the main context's commands. Called once at start-up.
    void SetCommandTable();
};

}  // namespace game
