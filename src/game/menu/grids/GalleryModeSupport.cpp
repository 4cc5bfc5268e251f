/*
 * Holds the steps shared by the gallery's list and viewer modes. A mode first waits for the
 * prefabs, then makes its screen from one of them, and later fades out to change the set's state.
 * Load failures are logged and end in a null screen, which the callers must handle.
 */
#include "game/menu/grids/GalleryModeSupport.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/scenes/GalleryModeScreen.h"
#include "game/system/scenes/ModeController.h"
#include "game/system/scenes/SceneSetHostA.h"

namespace game {

GalleryModeScreen* GalleryModeSupport::MakeScreen(const char* prefabName, eng::Transform* parent) {
    const eng::GameObject* prefab = RecentAssetCache::Instance().GetFixedAsset<eng::GameObject>(
        RecentAssetCache::kScreenGroup, prefabName);
    if (prefab == nullptr) {
        eng::Debug::LogError(fmt::format("Gallery: the screen prefab '{}' / '{}' is not loaded",
                                         RecentAssetCache::kScreenGroup, prefabName));
        return nullptr;
    }
    eng::GameObject* instance = eng::Instantiate(prefab, parent);
    auto* screen = instance->GetComponent<GalleryModeScreen>();
    if (screen == nullptr)
        eng::Debug::LogError(fmt::format("Gallery: the screen prefab '{}' / '{}' has no gallery screen",
                                         RecentAssetCache::kScreenGroup, prefabName));
    return screen;
}

// Returns on failure as well as success, so the end of the wait does not prove that a prefab is
// there; MakeScreen checks again.
eng::Routine GalleryModeSupport::WaitForScreenPrefabs() {
    const RecentAssetCache& cache = RecentAssetCache::Instance();
    while (!cache.AreFixedAssetsLoaded()) {
        if (const std::string failed = cache.FailedFixedAsset(); !failed.empty()) {
            eng::Debug::LogError(fmt::format("Gallery: the screen prefab '{}' did not load", failed));
            co_return;
        }
        // Looks again after each yield until one of the two outcomes is known.
        co_yield nullptr;
    }
}

eng::Routine GalleryModeSupport::FadeOutToState(eng::Ref<ModeController> controller, SceneSetHostA* owner,
                                                int state, float seconds) {
    // The fade takes time, so both objects are tracked and tested afterwards. If either has gone,
    // or there was no owner to begin with, the fade still runs but no state change is requested.
    eng::Ref<SceneSetHostA> host(owner);
    co_yield ModeController::CoverRoutine(seconds);
    if (controller && host)
        host->ChangeSetState(state);
}

}  // namespace game
