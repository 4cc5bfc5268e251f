#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "game/system/scenes/SceneSetHost.h"

namespace game {

class LoadingSequence;
class SceneSetControllerE;

// The root of the loading scene set (SceneSetControllerE): it covers the screen at once (opaque white, or
// black when the run asks for a black fade), switches the cameras to the set's (UI and overlay only), changes
// the set to state 0, which loads the title, starts the loading sequence in its runner and, once the title
// has loaded, registers and initialises it (RunPreload). The title then fades itself in. A scene of the set
// that cannot load ends the wait with an error naming it. It keeps a flag for the title and the set's result
// screen. Main thread only.
class SceneSetHostD final : public SceneSetHost {
public:
    void Start() override;
    // Releases the loading sequence, then as every host.
    void OnDestroy() override;

    // The loading sequence's done flag; false while there is none (before a host started, after it went).
    static bool IsLoadingSequenceDone();
    // Tells the set's controller that the named scene is up (SetFlagIfScene with true). InvalidCastException
    // when the current set is another; NullReferenceException when none is current.
    void AcceptName(const std::string& sceneName);

    bool GetFlag() const { return flag_; }
    void SetFlag(bool value) { flag_ = value; }

protected:
    // The current set, which must be the loading set.
    SceneSetController& Controller() const override;

private:
    SceneSetControllerE& LoadingSet() const;
    eng::Routine StartRoutine();

    bool flag_ = false;
};

}  // namespace game
