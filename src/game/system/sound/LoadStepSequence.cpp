/*
 * Supplies the polling steps for one asset-system load. Each step inspects the stored handle and
 * answers a code for the sequence, and an outdated handle lets the sequence move on instead of
 * holding it up.
 */
#include "game/system/sound/LoadStepSequence.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
eng::Scene SceneOf(const AssetOperationHandle& handle) {
    if (!handle.IsValid())
        return {};
    auto instance = std::dynamic_pointer_cast<eng::SceneInstance>(handle.operation);
    return instance ? instance->scene : eng::Scene{};
}
}  // namespace

void LoadStepSequence::Set(std::string loadKey, AssetOperationHandle handle) {
    key = std::move(loadKey);
    operation = std::move(handle);
}

std::int32_t LoadStepSequence::WaitLoadDone() const {
    // Validity is tested first, so that isDone is not called through an empty operation pointer.
    if (!operation.IsValid() || operation.operation->isDone())
        return kNext;
    return kAgain;
}

std::int32_t LoadStepSequence::WaitSceneLoaded() const {
    // Without this test, a handle that produces no scene would be judged by a default Scene and
    // could be polled forever.
    if (!operation.IsValid() || !std::dynamic_pointer_cast<eng::SceneInstance>(operation.operation))
        return kNext;
    return SceneOf(operation).isLoaded() ? kNext : kAgain;
}

std::int32_t LoadStepSequence::HideRoots() const {
    const eng::Scene scene = SceneOf(operation);
    if (scene.IsValid())
        for (eng::GameObject* root : scene.GetRootGameObjects())
            root->SetActive(false);
    return kNextFrame;
}

}  // namespace game
