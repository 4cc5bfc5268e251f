#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/core/StateMachine.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/tasks/ITask.h"

namespace game {

class ParameterSet;
class SceneSetHost;

// The base of the mode controllers: the scene root of one screen of a scene set, with its canvases, a keyed
// state machine and one state number of its set (its own state). A controller reacts to its set's state
// notifications only for its own state, and reaches its owner only through GetOwnerAs: with an owner of
// another type (or none) it still sets itself up, but queues nothing and never marks itself ready.
//
// Start-up (Initialize, which the scene loaders call once the root is bound): reset the controller's own
// values, give every canvas the UI camera, create the view, build the state machine (state 0 without
// actions, then the controller's states) and enter 0, then hand the owner a task graph that runs the loading
// and then the set-up action, which ends by marking the scene ready. Concrete controllers also implement
// their set's root interface (SceneSetRootA, B, C or MainSceneSetRoot).
class ModeController : public SceneRootBase, public virtual SceneSetRoot {
public:
    // Layers of a canvas: drawn by no camera while the screen is not ready, and the UI layer.
    static constexpr int kHiddenLayer = 21;
    static constexpr int kUiLayer = 5;

    // Scene setting: the screen's canvases.
    std::vector<eng::Ref<eng::Canvas>> canvases;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }

    void Initialize();
    // Forgets the owner, releases the view and drops the state machine; the scene is about to go.
    void Release();

    void OnStateEnter(int state) override;
    void OnStateUpdate(int state) override;
    void OnStateExit(int state) override;

    int OwnState() const { return ownState_; }
    // The parameters of the owner's most recent state change (what the screen was opened with); null without
    // an owner.
    std::shared_ptr<ParameterSet> GetOwnerParameters() const;
    // The controller's own state; 0 while it has none.
    int CurrentState() const;
    bool HasStates() const { return states_ != nullptr; }

    // Goes to another screen: fades the screen to black over `fadeSeconds`, then asks the owner to change
    // the set to `state` with the target's parameters. False (nothing queued) without an owner.
    bool OpenNext(int state, std::shared_ptr<ParameterSet> parameters, float fadeSeconds);
    // Changes the current scene set, which must be the viewer set (SceneSetControllerC), to `state` at once,
    // the value kept in the controller; state 2 leaves the set, so this controller then runs the set's leave
    // routine itself (the set's host is not asked). False (nothing changed, the value kept all the same)
    // while the current set is another one or none.
    bool SwitchSceneSet(int state, std::any value);
    const std::any& SwitchValue() const { return switchValue_; }
    // The screen transitions: covering fades the UI fader to opaque black, revealing fades it to
    // transparent; each waits frame by frame until the fade has arrived (at once without a fader).
    static eng::Routine CoverRoutine(float seconds);
    static eng::Routine RevealRoutine(float seconds);

protected:
    explicit ModeController(int ownState) : ownState_(ownState) {}

    // The owner as a scene-set host; null for an owner of another type or none.
    SceneSetHost* Owner() const;
    StateMachine<int>& States();
    // Sets the scene's ready bit in the owner; false without an owner.
    bool MarkReady();
    // Sets the layer of every canvas's game object (kHiddenLayer while the screen is not ready, kUiLayer).
    void SetCanvasLayer(int layer);

    // The start-up steps a controller fills in, in the order they run.
    virtual void ResetValues() {}
    virtual void CreateView() {}
    // Registers the controller's states; state 0 is registered already.
    virtual void AddStates(StateMachine<int>& /*states*/) {}
    // The first task of the start-up graph: by default one coroutine task over LoadRoutine. Controllers that
    // load several things at once return a parallel runner of coroutine tasks wrapped as a task.
    virtual TaskPtr CreateLoadingTask();
    virtual eng::Routine LoadRoutine();
    // The set-up action, run once the loading is done: wire the view, then mark the scene ready. Answers
    // true (it runs once).
    virtual bool SetUp();
    virtual void EnterOwnState() {}
    // By default the screen's objects (the object list) are hidden.
    virtual void ExitOwnState();
    virtual void ReleaseView() {}

private:
    int ownState_;
    std::unique_ptr<StateMachine<int>> states_;
    std::any switchValue_;
};

}  // namespace game
