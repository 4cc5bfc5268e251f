#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "game/ui/managers/CanvasRootBase.h"

namespace game {

// The second UI scene root of that shape (CanvasRootBase); its scenes give its start routine its steps.
class UiSceneRootB : public CanvasRootBase {
public:
    eng::Routine MakeStartRoutine() override { return StartRoutine(); }
    // A routine bound to a value, for the screens' further steps.
    static eng::Routine MakeRoutine(int value);

    std::string TypeName() const override { return "UiSceneRootB"; }

private:
    eng::Routine StartRoutine() { co_return; }
};

}  // namespace game
