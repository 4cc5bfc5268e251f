#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// A UI manager of the UI scene. So far only what the UI scene root calls.
class UiManagerK : public MonoSingleton<UiManagerK> {
public:
    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}
};

}  // namespace game
