#pragma once

#include <string>

#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneSetController.h"

namespace game {

// The first scene set, which start-up loads: the boot flow's main scene and no sub-scenes, with one state,
// 0, in which its UI runs. No state is current until start-up starts that UI (BootController::StartUi).
class BootSceneSetController final : public SceneSetController {
public:
    static constexpr int kUiState = 0;
    // The scene-only set's main scene, here with a state to start the UI in.
    static constexpr const char* kGroup = SceneOnlyController::kGroup;
    static constexpr const char* kSceneName = SceneOnlyController::kSceneName;

    // No key lists: StartPreload must not be used on this set.
    const KeyList* GetKeyList(int /*index*/) const override { return nullptr; }
    std::string GetSceneGroup() const override { return kGroup; }
    std::string GetSceneName() const override { return kSceneName; }

    // Any state but 0 is a KeyNotFoundException. The state shows and hides nothing: the set has no
    // sub-scenes.
    void ChangeState(int state) override;
    int CurrentState() const override { return kUiState; }
    // Whether start-up has entered state 0 (CurrentState answers 0 before that too).
    bool HasCurrentState() const { return entered_; }
    void Dispose() override;

private:
    bool entered_ = false;
};

}  // namespace game
