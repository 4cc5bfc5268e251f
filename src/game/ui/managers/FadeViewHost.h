#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/IPanelView.h"

namespace eng {
class GameObject;
}

namespace game {

// Hosts a view over every scene that comes and goes with the UI fader. Its loading routine (started by the
// UI scene root) makes the view from the common UI group's prefab under the parent, sets it up and closes
// it; a game whose name table names none logs one line. The fades go through the UI fader (none without
// one): FadeOutAndClose closes the view, covers the screen at once and reveals it over `duration`, then runs
// its action; FadeIn covers over `duration`, then runs its action; OpenAndFade opens the view and reveals
// over `duration`. Without a view the view's part of each call does nothing and IsOpen is false. The UI
// scene root steps it once a frame (the view's step while it is open). Main thread only.
class FadeViewHost : public MonoSingleton<FadeViewHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "FadeHostView";

    float duration = 1.0f;
    // Scene setting: the view is made under it (under the host itself when unset).
    eng::Ref<eng::GameObject> parent;

    // Yields the view's making.
    eng::Routine LoadRoutine();
    void FadeOutAndClose(std::function<void()> onRevealed = nullptr);
    void FadeIn(std::function<void()> onCovered = nullptr);
    void OpenAndFade();
    void Close();
    bool IsOpen() const;
    void Tick();

    IPanelView* view() const { return view_.get(); }
    // Takes the view of a copy made elsewhere (tests, tools), sets it up and closes it.
    void Adopt(eng::GameObject* copy);

    std::string TypeName() const override { return "FadeViewHost"; }

private:
    eng::Routine LoadViewRoutine();

    ViewSlot<IPanelView> view_;
};

}  // namespace game
