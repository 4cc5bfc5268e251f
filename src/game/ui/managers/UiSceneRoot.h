#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

// The root of the UI scene: it brings the UI managers up in their fixed order, starts their loading
// coroutines, warms the message window up and reports the scene ready, and drives the managers' per-frame
// steps in their fixed order. The managers are component singletons of the kept UI; the root only calls
// them. Its owner is the scene-set host of the set that loaded the UI scene.
//
// Initialize (the scene loaders call it once the root is bound): the canvases go to layer 21 (drawn by no
// camera) with the UI camera as world camera; every manager of the initialise list is initialised, then the
// loading coroutine of every manager of the loading list is started on the root, and the formation widget
// host's bring-up on the host; the placeholder's game
// object goes; the root's loading coroutine is queued in the owner. A missing manager stops the sequence
// with the null-reference error. The loading coroutine, one step per frame (once the message tables are
// loaded): the warm-up message in window type 0, then in window type 1, then the scene's ready bit in the
// owner, the event manager's message-ready flag and the canvases on layer 5; it ends once the owner has
// started (or is gone).
//
// Each frame the managers of the per-frame list step (the formation widget host after UiManagerC), the last
// three only while their check answers true. The
// message window runs itself. The managers outlive the root (the root leaves with its scene set): from then
// on the kept UI's `KeptUiStepper` steps them in the same order. Main thread only.
class UiSceneRoot : public SceneRootBase,
                    public SceneSetRootA,
                    public SceneSetRootB,
                    public SceneSetRootC,
                    public MainSceneSetRoot {
public:
    // The message shown to warm the window up.
    static constexpr const char* kWarmupKey = "ui.warmup";
    static constexpr int kHiddenLayer = 21;
    static constexpr int kUiLayer = 5;

    // Scene settings.
    eng::Ref<eng::Canvas> canvasA;
    eng::Ref<eng::Canvas> canvasB;
    // Stands in for the managers in the scene until they exist.
    eng::Ref<eng::Component> placeholder;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }

    void Initialize();
    // Tells UiManagerM to drop its held handle. The owner is kept: the loading coroutine may still be waiting
    // on it.
    void Release();
    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}
    void Update() override;
    // One frame of the managers' steps, in the per-frame order.
    static void StepManagers();
    // Whether a root has initialised the managers and none steps them now (the last root that initialised
    // them is gone): the kept stepper then steps them.
    static bool ManagersNeedStepper();
    eng::Routine LoadRoutine();
    // A new routine of the root, not started (at its first step): the root's loading routine again.
    eng::Routine CreateSecondRoutine() { return LoadRoutine(); }
    // Asks the owner's controller (the context object of the root's owner) to open the root's own scene;
    // nothing when there is no owner or it opens no scenes.
    void RequestOwnScene();

    // The managers in the order the root initialises, loads and steps them.
    static const std::vector<std::string>& InitialiseOrder();
    static const std::vector<std::string>& LoadingOrder();
    static const std::vector<std::string>& FrameOrder();

    // What a screen that hands control back to the UI scene's owner runs: each screen that opens over the UI
    // scene sets its own; the root puts the default (nothing to return to) back whenever it initialises, so a
    // callback never outlives the scene set that installed it.
    static std::function<void()>& ReturnCallback();
    static void ResetReturnCallback();

    // Told (phase, manager) right before each call the root makes to a manager: "init", "load", "tick", and
    // "check" for the managers stepped only while their check answers true (tests, diagnostics).
    static std::function<void(const std::string&, const std::string&)>& Observer();
};

}  // namespace game
