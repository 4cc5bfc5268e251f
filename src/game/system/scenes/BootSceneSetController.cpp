/*
 * Loads the UI scene the first time the set's single state is entered. ChangeState rejects other
 * states, records the entry, and starts the preload of key list 0 only when nothing is loaded or
 * loading and the registry lists the scene. Dispose clears the record so that the set can be
 * entered afresh.
 */
#include "game/system/scenes/BootSceneSetController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

const std::vector<std::string>& BootSceneSetController::SceneNames() {
    static const std::vector<std::string> names{kUiSceneName};
    return names;
}

const std::vector<SceneSetController::KeyList>& BootSceneSetController::KeyLists() {
    // The key joins group and scene name with a colon, so the suffix here is ":Ui".
    static const std::vector<KeyList> lists{KeyList{std::string(kGroup) + ":" + kUiSceneName}};
    return lists;
}

const SceneSetController::KeyList* BootSceneSetController::GetKeyList(int index) const {
    const std::vector<KeyList>& lists = KeyLists();
    // With one list, 0 passes while -1 and 1 throw; the sign check must precede the cast to
    // size_t.
    if (index < 0 || index >= static_cast<int>(lists.size()))
        throw eng::IndexOutOfRangeException("BootSceneSetController has no key list " +
                                            std::to_string(index));
    return &lists[static_cast<std::size_t>(index)];
}

void BootSceneSetController::ChangeState(int state) {
    if (state != kUiState)
        throw eng::KeyNotFoundException("BootSceneSetController has no state " + std::to_string(state));
    // Entered again (start-up's UI restarted), the scene is loaded or on its way already.
    const bool load = !entered_ && EntryCount() == 0 && !IsPreloading();
    // Set before the registry check, so the state counts as entered even when the scene is not
    // listed and nothing loads.
    entered_ = true;
    if (!load)
        return;
    // A scene the registry does not list would never arrive, and start-up would wait for it for ever.
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // Contains is asked only once a store is known to exist.
    if (!registry.HasStore() || !registry.Contains(kGroup, kUiSceneName)) {
        eng::Debug::LogWarning(
            fmt::format("The registry table does not list the UI scene '{}' / '{}'; the UI "
                        "starts without it",
                        kGroup, kUiSceneName));
        return;
    }
    StartPreload(0);
}

void BootSceneSetController::Dispose() {
    SceneSetController::Dispose();
    entered_ = false;
}

}  // namespace game
