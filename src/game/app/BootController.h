#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/system/scenes/SampleScenes.h"

namespace game {

class SceneSetHost;

// The component the engine wakes first, in the first scene: prepares the process, creates the core managers
// in their fixed order and runs the boot routine that applies the options, installs the object-registry
// table and makes the first scene set current.
class BootController : public eng::MonoBehaviour {
public:
    using FirstSceneSet = SampleScenes::FirstSceneSet;

    static constexpr int kFrameRate = 60;
    static constexpr int kManagerStepCount = 21;
    // The opening: the first asset the boot flow instantiates.
    static constexpr const char* kFirstAssetGroup = "opening";
    static constexpr const char* kFirstAssetName = "title_opening";
    static constexpr const char* kRegistryTableAddress = "registry";

    struct ManagerStep {
        int number = 0;
        const char* manager = "";
        std::function<void(BootController&)> run;
    };

    // Scene settings.
    eng::Ref<eng::Camera> uiCamera;  // the controller's canvas camera, set to camera entry 2 by StartUi
    eng::Ref<eng::GameObject> keptObjectA;
    eng::Ref<eng::GameObject> keptObjectB;
    eng::Ref<eng::GameObject> keptObjectC;
    eng::Ref<eng::GameObject> keptObjectD;

    void Awake() override;
    // The 21 manager steps, then the boot routine. A missing manager throws the null-reference error at its
    // step; nothing after it runs.
    virtual void InitManagers();
    eng::Routine BootRoutine();

    static const std::vector<ManagerStep>& ManagerSteps();
    // Told the number and manager of each step before it runs (tests, diagnostics).
    static std::function<void(int, const char*)>& StepObserver();

    static eng::Routine LoadRegistryTableRoutine();
    // The rules a party member's parameters ask the hub for, when no variant installed its own: the neutral
    // ones (the natural hit rate from the game constant). The developer scenes that build party members
    // call it after the hub's providers are installed.
    static void InstallMemberRulesFallback();
    // The build variant holder's selection: the game's own variant (6) unless another was registered first.
    static void SelectGameVariant();
    static void RequestFirstSceneSet();
    static eng::Routine WaitFirstSceneRoutine();

    // The engine screen mode for a configured window mode: 1 exclusive full screen, 2 full-screen window,
    // anything else windowed.
    static eng::FullScreenMode MapDisplayMode(std::int32_t configuredMode);
    static void ApplyDisplaySettings();
    static void SetResolution(eng::FullScreenMode mode);

    // Switches on the first cameras, enters state 0 of the current (first) scene set, points the canvas
    // camera at camera entry 2 and starts the UI roots. The boot routine calls it once the first scene set
    // is current.
    void StartUi();
    eng::Routine UiStartRoutine();
    // Waits for the first set's preload (the UI scene), runs it, and marks the set's host started.
    static eng::Routine PreloadWaitRoutine();
    // Start-up waits, as the host tells, until the UI scene has set its ready bit in the host.
    static eng::Routine UiSceneReadyRoutine(SceneSetHost* host);
    // The start-up notices, once the UI scene is up and before the title: when the registry holds the notice
    // prefab, a copy under `parent` runs until it calls its completion action (at most kNoticeWaitFrames
    // frames, then one error line); without the prefab nothing happens. The title waits while it shows.
    static eng::Routine NoticeRoutine(eng::GameObject* parent);
    static bool IsShowingNotices() { return NoticesShowing(); }
    static constexpr const char* kNoticeGroup = "ui_system";
    static constexpr const char* kNoticeName = "StartupNotice";
    static constexpr int kNoticeWaitFrames = 60 * 60;
    void ReleaseRefs();
    // Sends the web notice request (which writes its address to the console) through the web client, which
    // must exist.
    static void StartWebRequest();
    // True when today (local clock) is a later date than the date the web notice was last fetched (kept by
    // the notice request in the player preferences). A stored text that does not read as a date-time is
    // logged and counts as the earliest date, so the fetch is due.
    static bool IsWebDateDue();

    bool IsBootFinished() const { return bootFinished_; }

private:
    static bool& NoticesShowing();
    bool bootFinished_ = false;
};

}  // namespace game
