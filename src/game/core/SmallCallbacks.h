#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/UiExtensions.h"

namespace game {

// Small callbacks several classes hand to their queries and steps; each captures what it is made with.
struct SmallCallbacks {
    // Sets the flag false when run; the flag's owner outlives the callback.
    static std::function<void()> ClearCapturedFlag(bool& flag) {
        return [&flag] { flag = false; };
    }
    // Hides the held component (UiExtensions::SetComponentActive with false) when run; answers whether there
    // was a component to hide.
    static std::function<bool()> HideHeldComponent(eng::Ref<eng::Component> component) {
        return [component] {
            eng::Component* held = component.get();
            UiExtensions::SetComponentActive(held, false);
            return held != nullptr;
        };
    }
};

}  // namespace game
