#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// The scene UI's manager. So far only what the UI scene root calls.
class SceneUiManager : public MonoSingleton<SceneUiManager> {
public:
    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}
};

}  // namespace game
