#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/ICountdownView.h"

namespace eng {
class GameObject;
}

namespace game {

// Hosts the read-out of the main countdown over every scene. Its loading routine makes the view from the
// common UI group's prefab under the parent, sets it up and hides it (a game whose name table names none
// logs one line and has none). Each step shows the view while the timer manager's main countdown is set up
// for display (its value not 0) and hides it otherwise, each only when it changes, then steps it. Without a
// view every call does nothing. Main thread only.
class CountdownOverlayHost : public MonoSingleton<CountdownOverlayHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "CountdownView";

    // Scene setting: the view is made under it (under the host itself when unset).
    eng::Ref<eng::GameObject> parent;

    eng::Routine LoadRoutine();
    void Tick();

    ICountdownView* view() const { return view_.get(); }
    // Takes the view of a copy made elsewhere (tests, tools), sets it up and hides it.
    void Adopt(eng::GameObject* copy);

    // The rule both countdown displays follow: the view shown while the main countdown's value is not 0 and
    // hidden otherwise (each only when it changes), then stepped; nothing without a view.
    static void StepCountdown(const ViewSlot<ICountdownView>& view);

    std::string TypeName() const override { return "CountdownOverlayHost"; }

private:
    ViewSlot<ICountdownView> view_;
};

}  // namespace game
