#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

// A reduced UI scene root for scene set B: its two canvases take the UI camera, it initialises only the
// message window and UiManagerB and queues its loading routine in the set's root: the warm-up message in
// window type 0, next frame in window type 1, next frame closed, the scene's ready bit and the event
// manager's message-ready flag. It changes no canvas layer, loads no other manager and waits for nothing.
// Nothing is queued, and nothing is ready, without a scene-set host owner. Main thread only.
class CompactUiSceneRoot final : public SceneRootBase, public SceneSetRootB {
public:
    // Scene settings.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Canvas> secondCanvas;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { ResetRefs(); }

    void Initialize();
    eng::Routine LoadRoutine();
    // Clears the event manager's message-ready flag; false when no event manager keeps it.
    static bool ClearStartedFlag();

    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}

    std::string TypeName() const override { return "CompactUiSceneRoot"; }
};

}  // namespace game
