/*
 * Loads window prefab groups in sequence as a coroutine and reports the outcome once through an
 * optional callback. StartWindowGroupLoad hosts that coroutine on the asset loader, or reports
 * failure before it returns when there is no loader.
 */
#include "game/system/assets/WindowGroupLoad.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Debug.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/GroupLoadWait.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

// The parameters are taken by value because the coroutine outlives the call and reads them after
// each yield. An empty group list yields nothing and ends with true.
eng::Routine LoadWindowGroups(std::string owner, std::vector<WindowGroup> groups,
                              std::function<void(bool)> onEnd) {
    for (const auto& [group, prefab] : groups) {
        // A group loaded for its other assets is waited on by its first name.
        std::string wanted = prefab;
        if (wanted.empty() && ObjectRegistry::Instance().HasStore()) {
            const std::vector<std::string> names = ObjectRegistry::Instance().GetAllInGroup(group);
            if (!names.empty())
                wanted = names.front();
        }
        // A fresh flag for each group, shared with the nested load that sets it, so an earlier
        // success can't pass for this group's.
        auto loaded = std::make_shared<bool>(false);
        co_yield LoadPrefabGroupOverFrames(owner, group, wanted, loaded);
        // The first failure ends the run: later groups are not requested, and groups already
        // loaded are left as they are.
        if (!*loaded) {
            if (onEnd)
                onEnd(false);
            co_return;
        }
    }
    if (onEnd)
        onEnd(true);
}

eng::Coroutine StartWindowGroupLoad(std::string owner, std::vector<WindowGroup> groups,
                                    std::function<void(bool)> onEnd) {
    if (!AssetLoader::HasInstance() || !AssetLoader::Instance()) {
        eng::Debug::LogError(fmt::format("{}: no asset loader to load its window", owner));
        if (onEnd)
            onEnd(false);
        return {};
    }
    return AssetLoader::Instance()->StartCoroutine(
        LoadWindowGroups(std::move(owner), std::move(groups), std::move(onEnd)));
}

}  // namespace game
