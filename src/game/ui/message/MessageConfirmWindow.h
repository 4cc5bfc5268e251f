#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// The confirmation window beside the message window. So far only what the UI scene root calls.
class MessageConfirmWindow : public MonoSingleton<MessageConfirmWindow> {
public:
    // Called by the UI scene root when the UI scene starts; nothing to set up yet.
    void Initialize() {}

    // The per-frame step the UI scene root runs (not the engine's Update, so it runs once a frame).
    void Tick() {}
};

}  // namespace game
