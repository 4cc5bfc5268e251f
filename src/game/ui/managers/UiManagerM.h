#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// A UI manager of the UI scene with a check and a held handle. So far only what the UI scene root calls.
class UiManagerM : public MonoSingleton<UiManagerM> {
public:
    // The UI scene root runs Tick only while this answers true; nothing sets it yet.
    bool active = false;
    bool IsActive() const { return active; }

    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}

    // Drops the held handle (the UI scene is about to go); there is none yet.
    void DropHandle() {}
};

}  // namespace game
