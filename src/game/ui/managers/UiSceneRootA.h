#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "game/ui/managers/CanvasRootBase.h"

namespace game {

// A UI scene's root that hands its start-up to the main scene root (CanvasRootBase). The scenes that use it
// give its start routine its steps; so far it has none.
class UiSceneRootA : public CanvasRootBase {
public:
    eng::Routine MakeStartRoutine() override { return StartRoutine(); }
    // A routine bound to two values, for the screens' further steps.
    static eng::Routine MakeRoutine(int first, int second);

    // What its screens call: the menu window host's refresh and the visibility of UiManagerD (the managers
    // that are there); the UI screen manager's set-up routine (screen 0, not at once) started on the
    // component; the menu window host's lists emptied.
    static void RefreshMenus();
    static void StartMenuRoutine(eng::MonoBehaviour& component);
    static void ResetMenus();

    std::string TypeName() const override { return "UiSceneRootA"; }

private:
    eng::Routine StartRoutine() { co_return; }
};

}  // namespace game
