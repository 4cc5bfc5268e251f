/*
 * Defines the loading set, in which a state number is also the index of the key list to preload
 * and of the scene name. ChangeState hands the number to StartPreload, so the state count, the key
 * lists and the names have to stay equal in length and order.
 */
#include "game/system/scenes/SceneSetControllerE.h"

#include "engine/core/Errors.h"

namespace game {

const std::vector<SceneSetController::KeyList>& SceneSetControllerE::KeyLists() {
    static const std::vector<KeyList> lists{KeyList{"scene:Title"}, KeyList{"scene:LoadingResult"},
                                            KeyList{"scene:LoadingNotice"}};
    return lists;
}

const std::vector<std::string>& SceneSetControllerE::SceneNames() {
    static const std::vector<std::string> names{kTitleSceneName, "LoadingResult", "LoadingNotice"};
    return names;
}

const SceneSetController::KeyList* SceneSetControllerE::GetKeyList(int index) const {
    const std::vector<KeyList>& lists = KeyLists();
    if (index < 0 || index >= static_cast<int>(lists.size()))
        throw eng::IndexOutOfRangeException("SceneSetControllerE has no key list " + std::to_string(index));
    return &lists[static_cast<std::size_t>(index)];
}

void SceneSetControllerE::ChangeState(int state) {
    // Checked before anything is stored, so a refused state leaves the current one in place.
    // Asking for the current state again starts its preload again.
    if (state < 0 || state >= kStateCount)
        throw eng::KeyNotFoundException("SceneSetControllerE has no state " + std::to_string(state));
    state_ = state;
    StartPreload(state);
}

bool SceneSetControllerE::SetFlagIfScene(const std::string& sceneName, bool value) {
    if (sceneName != kTitleSceneName)
        return false;
    sceneFlag = value;
    return true;
}

}  // namespace game
