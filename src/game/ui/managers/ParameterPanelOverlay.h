#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// The parameter panel shown over every scene. So far only what the UI scene root calls.
class ParameterPanelOverlay : public MonoSingleton<ParameterPanelOverlay> {
public:
    // Called by the UI scene root when the UI scene starts; nothing to set up yet.
    void Initialize() {}

    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}
};

}  // namespace game
