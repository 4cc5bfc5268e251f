#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/app/BootFlowController.h"
#include "game/data/rules/LoadTimer.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/system/modes/SceneRequestOwner.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/SceneFlowOwner.h"
#include "game/system/tasks/ITask.h"

namespace game {

class TaskRunner;
class MainSceneSetController;
class MapObjectHost;
class FieldSpriteEffectManager;

// The root of the main game scene set: owns the queue into which the mode controllers hand their task graphs,
// runs the five start-up tasks that load the main scene lists in order, drives the main scene-set state,
// counts play time and leads back to the title when state 14 is entered. The field scene controller sees it
// as its owner (FieldSceneOwner), with the field host it creates; the battle mode controller as the main
// set's current root (MainSceneOwner).
class MainSceneRoot : public eng::MonoBehaviour,
                      public FieldSceneOwner,
                      public SceneRequestOwner,
                      public MainSceneOwner,
                      public SceneFlowOwner {
public:
    using TitleSceneSet = BootFlowController::TitleSceneSet;
    static constexpr int kReturnToTitleState = 14;
    // How long the start-up waits for the field scene's own set-up.
    static constexpr int kFieldSetUpFrameLimit = 600;
    // The appearance a map object without an appearance row shows.
    static constexpr const char* kFallbackAppearance = "Villager";
    // Set (non-zero) in the scene registry's parameters, the title is loaded with a parameter set holding
    // id 0, which sends it straight to its first screen.
    static constexpr const char* kDirectTitleKey = "returnDirect";
    // The global shader vector of the animated screen materials' time.
    static constexpr const char* kShaderTimeName = "_GameTime";

    std::shared_ptr<TaskRunner> taskRunner;
    // The parameters the current main state was entered with.
    std::shared_ptr<ParameterSet> stateParameter;
    std::uint32_t sceneMask = 0;
    std::shared_ptr<MapObjectHost> mapObjects;
    std::shared_ptr<FieldSpriteEffectManager> spriteEffects;
    std::shared_ptr<FieldEventHost> fieldHost;
    bool preloadEnabled = false;
    bool ready = false;
    LoadTimer stopwatch;

    void Start() override { Initialize(); }
    void Update() override;
    void OnDestroy() override { Shutdown(); }

    void Initialize();
    void Shutdown();
    // Changes the main set's state; with the developer tools on, the debug modes scene's root then shows or
    // hides the debug overlay for the new state (OnModeChanged, then ApplyOverlayForMode: the panel stays in
    // the field, the battle and state 6, the button only in state 6).
    void ChangeMainSceneState(int state, std::shared_ptr<ParameterSet> parameter = nullptr) override;
    // The same with a state of the main scene set's state enumeration.
    template <class State>
    void ChangeMainSceneStateTyped(State state, std::shared_ptr<ParameterSet> parameter = nullptr) {
        static_assert(std::is_enum_v<State>, "a main scene state is an enumeration value");
        ChangeMainSceneState(static_cast<int>(state), std::move(parameter));
    }
    bool IsOwnerReady() const override { return ready; }
    // The main scene-set controller's current state.
    int GetMainSceneStateTyped() const override;
    std::shared_ptr<ParameterSet> GetStateParameters() const override { return stateParameter; }
    int CurrentMainSceneState() const override;
    bool RequestScene(const std::string& sceneName) override;
    bool AreRequestedScenesReady() const;
    void EnqueueTask(TaskPtr task) override;
    // Ready once the five start-up tasks are done.
    bool IsSceneOwnerActive() const override { return ready && isActiveAndEnabled(); }
    FieldEventHost* GetFieldHost() override { return fieldHost.get(); }
    bool AcceptsEventIn(int state) const override { return IsSceneReadyFor(state); }
    // The field's first map shows: the rest of the main scene lists may load.
    void MarkFieldReady() override { preloadEnabled = true; }
    // The flow routines wait for the requested scenes' mask and start the later lists once the field shows.
    std::uint32_t GetFlowTarget() const override { return sceneMask; }
    bool IsFlowStarted() const override { return preloadEnabled; }
    void ResetLoadStopwatch() override { stopwatch.Start(); }
    void StopLoadStopwatch() override { stopwatch.Stop(); }
    void ClearPendingReference() override { stateParameter = nullptr; }
    static bool IsSceneReadyFor(int kind);
    bool WasQuickLoad() const;
    void LeaveMainScene();
    // Whether the map builder's prefabs and textures and the field's common tables are loaded; with request,
    // the loader is asked for each one that is not.
    static bool RequestFieldAssets(bool request);
    // The map objects' appearance names the field's maps (and scene set B's chart, which builds them too)
    // take: a record's own, else kFallbackAppearance.
    static void InstallFallbackAppearance();
    eng::Routine ReturnRoutine();
    // Frees every fully loaded group of the object and asset group tables, then whatever nothing holds.
    void UnloadListedGroups();
    // Once a frame: moves the screen materials' time on by this frame's delta time, except in the main
    // states in which the screen stands still.
    void AdvanceShaderTime();
    // The main scene-set states in which the shader time does not advance.
    static const std::vector<int>& FrozenShaderTimeStates();

    // Told the number (1 to 5) of each start-up task as it begins (tests, diagnostics).
    static std::function<void(int)>& StartupObserver();

private:
    static MainSceneSetController& MainController();
    static void NotifyDebugModes(int state);
    eng::Routine StartupTask1();
    eng::Routine StartupTask2();
    eng::Routine StartupTask3();
    eng::Routine StartupTask4();
    eng::Routine StartupTask5();
    static void Notify(int task);
};

}  // namespace game
