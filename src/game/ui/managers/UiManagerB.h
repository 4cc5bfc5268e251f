#pragma once

#include "game/core/MonoSingleton.h"

namespace game {

// A UI manager of the UI scene that keeps an overlay object. So far only what the UI scene root calls.
class UiManagerB : public MonoSingleton<UiManagerB> {
public:
    // Called by the UI scene root when the UI scene starts; nothing to set up yet.
    void Initialize() {}
};

}  // namespace game
