#pragma once

#include <string>

#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"

namespace game {

// A scene of scene set B whose work other components do: starting only marks it ready at the set's root, so
// that the set can come up; what it is told of the set's states changes nothing.
class ReadyOnlyModeController final : public SceneRootBase, public SceneSetRootB {
public:
    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }

    // Both mark the scene ready; nothing without a scene set B root.
    void Initialize();
    void InitializeAgain() { Initialize(); }
    void Release() { ResetRefs(); }

    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}

    std::string TypeName() const override { return "ReadyOnlyModeController"; }
};

}  // namespace game
