#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// A UI manager of the UI scene bound to a service of the service hub. So far only what the UI scene root
// calls.
class UiManagerC : public MonoSingleton<UiManagerC> {
public:
    // Called by the UI scene root when the UI scene starts; nothing to set up yet.
    void Initialize() {}

    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    virtual void Tick() {}
};

}  // namespace game
