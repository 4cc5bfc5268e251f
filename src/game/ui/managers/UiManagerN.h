#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// A UI manager of the UI scene with a check. So far only what the UI scene root calls.
class UiManagerN : public MonoSingleton<UiManagerN> {
public:
    // The UI scene root runs Tick only while this answers true; nothing sets it yet.
    bool active = false;
    bool IsActive() const { return active; }

    // The per-frame step the UI scene root runs with its argument (0).
    void Tick(int /*value*/) {}
};

}  // namespace game
