#pragma once

#include "game/system/sound/LoadStepSequence.h"

namespace game {

// The sequence of an additive scene load: waits until the load is done and the scene is loaded, then switches
// the scene's root objects off so that it comes in hidden.
class SceneLoadSequence final : public LoadStepSequence {
public:
    SceneLoadSequence() { Setup(); }

protected:
    void Setup() override {
        AddStep([this] { return WaitLoadDone(); });
        AddStep([this] { return WaitSceneLoaded(); });
        AddStep([this] { return HideRoots(); });
    }
};

}  // namespace game
