#pragma once

#include "engine/core/Coroutine.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The host of the save view. So far only what the UI scene root calls.
class SaveViewHost : public MonoSingleton<SaveViewHost> {
public:
    // Started by the UI scene root as one of its coroutines when the UI scene starts; nothing to load yet.
    eng::Routine LoadRoutine() { co_return; }

    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}
};

}  // namespace game
