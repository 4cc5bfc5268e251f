#pragma once

#include <string>
#include <vector>

#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneSetController.h"

namespace game {

// The first scene set, which start-up loads: the boot flow's main scene and one sub-scene, the UI scene, with
// one state, 0, in which its UI runs. No state is current until start-up starts that UI
// (BootController::StartUi); entering the state loads the UI scene, which start-up then binds to the set's
// host (the main scene's root) and initialises.
class BootSceneSetController final : public SceneSetController {
public:
    static constexpr int kUiState = 0;
    // The scene-only set's main scene, here with a state to start the UI in.
    static constexpr const char* kGroup = SceneOnlyController::kGroup;
    static constexpr const char* kSceneName = SceneOnlyController::kSceneName;
    static constexpr const char* kUiSceneName = "Ui";

    // The set's scenes, by name (its host's ready bits).
    static const std::vector<std::string>& SceneNames();
    static const std::vector<KeyList>& KeyLists();
    // One key list, the UI scene's; any other index is an IndexOutOfRangeException.
    const KeyList* GetKeyList(int index) const override;
    std::string GetSceneGroup() const override { return kGroup; }
    std::string GetSceneName() const override { return kSceneName; }

    // Any state but 0 is a KeyNotFoundException. The first entry loads the UI scene (its preload); the state
    // shows and hides nothing.
    void ChangeState(int state) override;
    int CurrentState() const override { return kUiState; }
    // Whether start-up has entered state 0 (CurrentState answers 0 before that too).
    bool HasCurrentState() const { return entered_; }
    void Dispose() override;

private:
    bool entered_ = false;
};

}  // namespace game
