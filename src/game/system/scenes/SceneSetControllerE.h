#pragma once

#include <string>
#include <vector>

#include "game/system/scenes/SceneSetController.h"

namespace game {

// The loading scene set: its main scene (whose root is SceneSetHostD) and three states of one scene each,
// the title first. Changing to a state loads that state's scene (its key list) as the set's preload; the
// scenes stay until the set goes. It keeps two flags for its screens: the mode flag, which a mode
// controller sets and clears while the set is current, and the scene flag, which the title sets once it is
// up (the title menu reads it as the title's ready flag). ParameterSet::CreateWithId builds the parameters
// of a switch to this set (the destination id).
class SceneSetControllerE final : public SceneSetController {
public:
    static constexpr const char* kGroup = "scene";
    static constexpr const char* kSceneName = "Loading";
    // The scene whose name sets the scene flag.
    static constexpr const char* kTitleSceneName = "Title";
    static constexpr int kStateCount = 3;

    // One key each: the title, the result screen and the notice screen of the loading set.
    static const std::vector<KeyList>& KeyLists();
    // The set's scenes in state order (its host's ready bits).
    static const std::vector<std::string>& SceneNames();

    // IndexOutOfRangeException for an index outside 0-2.
    const KeyList* GetKeyList(int index) const override;
    std::string GetSceneGroup() const override { return kGroup; }
    std::string GetSceneName() const override { return kSceneName; }

    // Loads the state's scene (StartPreload of its key list); KeyNotFoundException for a state outside 0-2.
    void ChangeState(int state) override;
    int CurrentState() const override { return state_; }

    // When the name is the title's scene name, the scene flag takes the value; answers whether it was.
    bool SetFlagIfScene(const std::string& sceneName, bool value);

    bool modeFlag = false;
    bool sceneFlag = false;

private:
    int state_ = 0;
};

}  // namespace game
