#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class Component;
}

namespace game {

// Holds one callback and calls it on every frame in which the player presses any input (any action of the
// input manager, or a click counted as Decide), until someone clears it. The UI scene root runs its Tick
// once a frame. Its prompt view is hidden when it wakes. Main thread only.
class AnyInputWaiter : public MonoSingleton<AnyInputWaiter> {
public:
    eng::Ref<eng::Component> prompt;

    void Awake() override;

    void SetCallback(std::function<void()> callback) { onInput_ = std::move(callback); }
    void ClearCallback() { onInput_ = nullptr; }
    bool IsWaiting() const { return static_cast<bool>(onInput_); }

    // Nothing without a callback; otherwise the callback runs when the input manager reports input (a missing
    // input manager then is the null-reference error). The callback stays set.
    void Tick();

    std::string TypeName() const override { return "AnyInputWaiter"; }

private:
    std::function<void()> onInput_;
};

}  // namespace game
