/*
 * Supplies the fixed group, scene name and key lists of this mode.
 */
#include "game/system/scenes/PreloadOnlyController.h"

#include "engine/core/Errors.h"

namespace game {

const std::vector<SceneSetController::KeyList>& PreloadOnlyController::KeyLists() {
    static const std::vector<KeyList> lists{KeyList{"scene:Preload0"}, KeyList{"scene:Preload1"}};
    return lists;
}

const SceneSetController::KeyList* PreloadOnlyController::GetKeyList(int index) const {
    const std::vector<KeyList>& lists = KeyLists();
    // The signed index is tested before the cast: with two lists, 0 and 1 pass, while -1 and 2
    // throw.
    if (index < 0 || index >= static_cast<int>(lists.size()))
        throw eng::IndexOutOfRangeException("PreloadOnlyController has no key list " + std::to_string(index));
    // The pointer stays valid after the call because the lists are a static built once.
    return &lists[static_cast<std::size_t>(index)];
}

std::string PreloadOnlyController::GetSceneGroup() const {
    return kGroup;
}

std::string PreloadOnlyController::GetSceneName() const {
    return kSceneName;
}

}  // namespace game
