#pragma once

#include "game/field/view/FieldEventHost.h"

namespace game {

// Holds the field event host busy while a map action plays, and gives it back the busy flag it had once
// released (or when it goes out of scope).
struct HostBusyHold {
    FieldEventHost* host = nullptr;
    bool wasBusy = false;
    bool held = false;

    void Hold() {
        held = true;
        host->SetBusy(true);
    }
    void Release() {
        if (held)
            host->SetBusy(wasBusy);
        held = false;
    }
    ~HostBusyHold() { Release(); }
};

}  // namespace game
