#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
}

namespace game {

class EventPanelView;

// The event panel an event script opens and waits on: the save dialog. It loads the panel's prefab once,
// keeps the view under its parent, and runs a machine of its own: 0 Idle, 1 Open (the view opened with the
// show's flag and ticked each frame), 2 Closed (the view closed, no longer busy), entered in the frame
// after the view reports its end. Busy runs from Show to the enter of Closed. A manager whose prefab could
// not load is never busy: a show answers closed at once. Main thread only.
class EventPanelManager : public MonoSingleton<EventPanelManager> {
public:
    static constexpr const char* kGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "event_panel";

    std::string groupName = kGroup;
    std::string panelName = kPanelName;
    // Scene setting: the parent of the panel.
    eng::Ref<eng::GameObject> parent;

    void Awake() override;

    // Started by the UI scene root when the UI scene starts.
    eng::Routine LoadRoutine();
    void LoadView();
    // Busy at once; the view opens (state 1) once it exists.
    void Show(bool flag);
    eng::Routine ShowRoutine(bool flag);
    // Closes the view, and no longer busy; the machine stays where it is.
    void Hide();
    // The per-frame step the UI scene root runs: the requested-state rule on the manager's machine.
    void Tick();
    void SetState(std::int32_t key);
    void SetRequestedState(std::int32_t key) { requestedState_ = key; }
    // Destroys every popup and panel the prefab factory made (the children of its panel layer), at the end
    // of the frame.
    static void DestroyFactoryChildren();

    bool IsBusy() const { return isBusy_; }
    void SetBusy(bool busy) { isBusy_ = busy; }
    bool openFlag() const { return openFlag_; }
    std::int32_t CurrentState() const;
    EventPanelView* view() const { return view_.get(); }
    bool HasFailed() const { return failed_; }

    std::string TypeName() const override { return "EventPanelManager"; }

private:
    void SetupStates();
    void OnOpenEnter();
    void OnOpenTick();
    void OnClosedEnter();

    bool isBusy_ = false;
    eng::Ref<EventPanelView> view_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    bool openFlag_ = false;
    bool failed_ = false;
    bool loading_ = false;
};

}  // namespace game
