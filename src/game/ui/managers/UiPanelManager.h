#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// The manager of the scroll panel. So far only what the UI scene root calls.
class UiPanelManager : public MonoSingleton<UiPanelManager> {
public:
    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}
};

}  // namespace game
