#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

class TimeLimitDisplay;

// The root of the scene that hosts the map graphics (the field's on-screen display). Entering the scene sets
// the display up, gives the scene's canvas the UI camera (camera entry 2) and queues on the owner's runner
// the display's loading routine, then the root's own start routine; leaving tears the display down. In main
// states 3 and 11 the display steps each frame while the owner is active (or when there is none); the
// countdown display steps in every state. Main thread only.
class MapGraphicsSceneRoot : public SceneRootBase, public MainSceneSetRoot {
public:
    static constexpr int kUiCameraEntry = 2;

    // Scene settings.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<TimeLimitDisplay> timeLimit;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }
    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int state) override { OnSceneStateUpdate(state); }
    void OnStateExit(int /*state*/) override {}

    // NullReferenceException without the map graphics or the camera manager.
    void Initialize();
    void Release();
    void OnSceneStateUpdate(int state);
    void UpdateMapGraphics();
    // Ends at once: the display's own start comes with it.
    eng::Routine StartRoutine();
    bool IsStarted() const { return started_; }
    std::string TypeName() const override { return "MapGraphicsSceneRoot"; }

private:
    bool IsOwnerActiveOrAbsent() const;
    bool started_ = false;
};

}  // namespace game
