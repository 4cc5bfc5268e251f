/*
 * Resolves a group and key to an asset name through the name table, then finds, copies or loads
 * the prefab under that name in the asset loader. The group passes unchanged to both sides; only
 * the key is translated. Finding and copying start no load, so the prefab must have been loaded
 * beforehand, for example by the coroutine below.
 */
#include "game/system/assets/NamedPrefab.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"

namespace game {

eng::GameObject* FindNamedPrefab(const std::string& group, const std::string& key) {
    // Tested first, so without a loader the name table is not touched; its Instance() would read
    // the table's file on first use.
    if (!AssetLoader::HasInstance())
        return nullptr;
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(group, key);
    if (name.empty())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::GameObject>(group, name);
}

bool IsNamedPrefabLoaded(const std::string& group, const std::string& key) {
    if (!AssetLoader::HasInstance())
        return false;
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(group, key);
    return !name.empty() && AssetLoader::Instance()->IsLoadedByName(group, name);
}

eng::GameObject* CopyNamedPrefab(const std::string& group, const std::string& key, eng::GameObject* parent) {
    const eng::GameObject* prefab = FindNamedPrefab(group, key);
    if (prefab == nullptr)
        return nullptr;
    return eng::Instantiate(prefab, parent != nullptr ? parent->transform() : nullptr);
}

// The texts are taken by value because the coroutine outlives the call and uses them after it
// resumes. The early error exits leave `loaded` as the caller set it, so it should start out
// false.
eng::Routine LoadNamedPrefabOverFrames(std::string owner, std::string group, std::string key,
                                       std::shared_ptr<bool> loaded) {
    if (IsNamedPrefabLoaded(group, key)) {
        *loaded = true;
        co_return;
    }
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(group, key);
    if (name.empty()) {
        eng::Debug::LogError(fmt::format("{}: the name table names no prefab for {}/{}", owner, group, key));
        co_return;
    }
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError(
            fmt::format("{}: no asset loader to load the prefab '{}' of group '{}'", owner, name, group));
        co_return;
    }
    AssetLoadRequest request;
    // A false Start skips the wait. Neither Start nor Poll is taken as proof of arrival, so the
    // loader is asked once more below.
    if (request.Start<eng::GameObject>(group, name, true))
        while (!request.Poll())
            co_yield nullptr;
    *loaded = IsNamedPrefabLoaded(group, key);
    if (!*loaded)
        eng::Debug::LogError(
            fmt::format("{}: the prefab '{}' of group '{}' did not load", owner, name, group));
}

}  // namespace game
