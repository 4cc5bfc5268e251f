/*
 * Starts a group's assets one by one as prefabs, then polls the loader once per frame until the
 * group is loaded or nothing of it is loading any more.
 */
#include "game/system/assets/GroupLoadWait.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

void StartPrefabGroupLoad(const std::string& group) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!AssetLoader::HasInstance() || !registry.HasStore())
        return;
    for (const std::string& name : registry.GetAllInGroup(group))
        AssetLoader::Instance()->TryLoadByName<eng::GameObject>(group, name, true);
}

// The strings are taken by value because the coroutine runs on after the call returns, when a
// caller's temporaries are gone.
eng::Routine LoadPrefabGroupOverFrames(std::string owner, std::string group, std::string wanted,
                                       std::shared_ptr<bool> loaded) {
    const auto fail = [&](const char* why) {
        eng::Debug::LogError(
            fmt::format("{}: '{}' of group '{}' cannot load: {}", owner, wanted, group, why));
    };
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!AssetLoader::HasInstance()) {
        fail("no asset loader");
        co_return;
    }
    if (!registry.HasStore() || !registry.Contains(group, wanted)) {
        fail("the registry table lacks it");
        co_return;
    }
    StartPrefabGroupLoad(group);
    while (!AssetLoader::HasInstance() || !AssetLoader::Instance()->IsGroupLoaded(group)) {
        // With two of three prefabs loaded and the third loading, the wait goes on; if the third
        // then fails, nothing is loading and the wait ends with an error. A loader that has gone
        // away ends it the same way.
        bool loading = false;
        if (AssetLoader::HasInstance())
            for (const std::string& asset : registry.GetAllInGroup(group))
                loading = loading || AssetLoader::Instance()->IsLoading(registry.GetAddress(group, asset));
        if (!loading) {
            fail("the load failed");
            co_return;
        }
        co_yield nullptr;
    }
    *loaded = true;
}

}  // namespace game
