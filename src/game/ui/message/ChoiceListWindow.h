#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// The list window attached to the message window's list anchor. So far only what the UI scene root calls.
class ChoiceListWindow : public MonoSingleton<ChoiceListWindow> {
public:
    // Called by the UI scene root when the UI scene starts; nothing to set up yet.
    void Initialize() {}

    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}
};

}  // namespace game
