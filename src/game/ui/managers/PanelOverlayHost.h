#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ViewSlot.h"
#include "game/ui/managers/IPanelView.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

// Hosts the panel shown and hidden on request over every scene. Awake hides its root and body; the loading
// routine (started by the UI scene root) makes the view from the common UI group's prefab under the parent,
// sets it up and closes it. Open opens the view and shows the root; Close hides the root and closes the
// view. Before the view is made every call does nothing (Open too, so IsOpen stays false). The UI scene
// root steps it once a frame. Main thread only.
class PanelOverlayHost : public MonoSingleton<PanelOverlayHost> {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "PanelView";

    std::int32_t presetValue = 16;
    // Scene settings: the view is made under the parent (the host itself when unset); the root and the body
    // are shown with the panel.
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Component> body;

    void Awake() override;
    // Yields the view's making: a game whose name table names no panel logs one line and has none; a named
    // prefab that does not load or holds no panel view is one error.
    eng::Routine LoadRoutine();
    void Open();
    void Close();
    bool IsOpen() const;
    void Tick();

    IPanelView* view() const { return view_.get(); }
    // Takes the view of a copy made elsewhere (tests, tools), sets it up and closes it.
    void Adopt(eng::GameObject* copy);

    std::string TypeName() const override { return "PanelOverlayHost"; }

private:
    eng::Routine MakeView();

    ViewSlot<IPanelView> view_;
};

}  // namespace game
