/*
 * Keeps set D's key lists in a service of the running engine, so every controller of this class
 * reads the same lists and another engine has its own.
 */
#include "game/system/scenes/SceneSetControllerD.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace game {

namespace {
struct KeyListHolder {
    std::optional<std::vector<SceneSetController::KeyList>> lists;
};

KeyListHolder& Holder() {
    return eng::Engine::Current().Service<KeyListHolder>();
}
}  // namespace

const std::optional<std::vector<SceneSetController::KeyList>>& SceneSetControllerD::KeyLists() {
    return Holder().lists;
}

void SceneSetControllerD::SetKeyLists(std::optional<std::vector<KeyList>> lists) {
    Holder().lists = std::move(lists);
}

const SceneSetController::KeyList* SceneSetControllerD::GetKeyList(int index) const {
    const auto& lists = KeyLists();
    // Unset lists and an empty vector differ: index 0 answers null for the first and throws for
    // the second.
    if (!lists)
        return nullptr;
    if (index < 0 || index >= static_cast<int>(lists->size()))
        throw eng::IndexOutOfRangeException("SceneSetControllerD has no key list " + std::to_string(index));
    // The pointer leads into the shared holder, so a later SetKeyLists invalidates it.
    return &(*lists)[static_cast<std::size_t>(index)];
}

}  // namespace game
