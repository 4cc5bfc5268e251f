#pragma once

#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

// A sub-scene root that any scene set can show, hide and tell about its states, and that does nothing with
// what it is told; for sub-scenes whose work is done by other components.
class BasicSubSceneRoot final : public SceneRootBase,
                                public SceneSetRootA,
                                public SceneSetRootB,
                                public SceneSetRootC,
                                public MainSceneSetRoot {
public:
    BasicSubSceneRoot() = default;
    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}
};

}  // namespace game
