#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class HostedListPanel;

// Hosts a list panel that lives in a prefab of its own: loads the prefab, makes the panel under its parent on
// first use, opens it with a mode flag and a finish that runs the caller's continuation (or closes the panel
// when there is none), runs it each frame unless the caller's suspend test holds, and closes it. The caller
// stores the continuation and the suspend test right after Open; Open clears them before it starts, and
// loading leaves them alone, so they hold however long the prefab takes to load. A prefab that can never
// load ends the load with one error naming it, and an open then finishes at once. Main thread only.
class ListPanelLauncher : public MonoSingleton<ListPanelLauncher> {
public:
    static constexpr const char* kPanelGroup = "ui_popup_panels";
    static constexpr const char* kPanelName = "list_panel";

    std::string panelGroup = kPanelGroup;
    std::string panelName = kPanelName;
    // Scene settings: where the panel goes, what shows while it is open, and the launcher's own indicator.
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::GameObject> hideRoot;
    eng::Ref<eng::Component> indicator;
    std::function<void()> continuation;
    std::function<bool()> suspendPredicate;

    // Registers the instance; hides the root and the indicator.
    void Awake() override;
    eng::Routine LoadRoutine();
    // Not guarded: a second open starts a second open routine.
    void Open(bool flag);
    eng::Routine OpenRoutine(bool flag);
    void OnPanelFinished();
    void Close();
    void Tick();

    bool IsBusy() const { return busy_; }
    bool HasFailed() const { return failed_; }
    HostedListPanel* panel() const { return panel_.get(); }

    std::string TypeName() const override { return "ListPanelLauncher"; }

private:
    void InstantiatePanel();

    eng::Ref<HostedListPanel> panel_;
    bool busy_ = false;
    bool failed_ = false;
    bool loading_ = false;
};

}  // namespace game
