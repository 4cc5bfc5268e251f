#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace game {

// The deferred action a binding list installs: the object-script runner of the main context calls it, when
// set, on its first frame, before its own work; it stays until a later list replaces it or ClearBindList
// drops it. One per running engine, so every test starts without one. Main thread only.
struct EventHookHolder {
    std::function<void()> PendingAction;

    static EventHookHolder& Current() { return eng::Engine::Current().Service<EventHookHolder>(); }
};

}  // namespace game
