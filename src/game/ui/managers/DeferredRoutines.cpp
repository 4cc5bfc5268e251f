/*
 * Runs a caller's action after a frame, at the end of a frame, after a delay or once an asset
 * group has loaded. The three time-based routines wait once and then call the action if it is set.
 * The group routine starts the loads through RequestGroup and polls the loader frame by frame
 * until the group is complete or one of its assets has failed.
 */
#include "game/ui/managers/DeferredRoutines.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SystemSoundIds.h"

namespace game {

eng::Routine DeferredRoutines::NextFrameActionRoutine(Action action) {
    co_yield nullptr;
    if (action)
        action();
}

eng::Routine DeferredRoutines::EndOfFrameActionRoutine(Action action) {
    co_yield eng::WaitForEndOfFrame{};
    if (action)
        action();
}

eng::Routine DeferredRoutines::DelayedActionRoutine(float delaySeconds, Action action) {
    co_yield eng::WaitForSeconds{delaySeconds};
    if (action)
        action();
}

void DeferredRoutines::RequestGroup(const std::string& group, bool prefabs) {
    AssetLoader& loader = *AssetLoader::Instance();
    if (!prefabs) {
        loader.LoadGroup(group);
        return;
    }
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (const RegistryGroup* names = registry.HasStore() ? registry.GetGroup(group) : nullptr) {
        // The loop walks a local copy, so starting loads cannot disturb the list it iterates.
        const auto entries = names->entries();
        for (const auto& [name, address] : entries)
            loader.LoadAs<eng::GameObject>(address);
    }
}

eng::Routine DeferredRoutines::GroupLoadThenRoutine(std::string group, Action action, bool prefabs) {
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError(
            fmt::format("GroupLoadThenRoutine: the group '{}' cannot load: no asset loader", group));
        co_return;
    }
    RequestGroup(group, prefabs);
    for (;;) {
        // The loader is looked up again in each pass because it can disappear between frames.
        if (!AssetLoader::HasInstance()) {
            eng::Debug::LogError(fmt::format(
                "GroupLoadThenRoutine: the group '{}' did not load: the asset loader went", group));
            co_return;
        }
        const AssetLoader& loader = *AssetLoader::Instance();
        // Completion is tested before failure and before the first yield, so an already loaded
        // group runs the action without waiting a frame.
        if (loader.IsGroupLoaded(group))
            break;
        const ObjectRegistry& registry = ObjectRegistry::Instance();
        if (const RegistryGroup* names = registry.HasStore() ? registry.GetGroup(group) : nullptr)
            for (const auto& [name, address] : names->entries())
                if (!loader.IsLoaded(address) && !loader.IsLoading(address)) {
                    eng::Debug::LogError(fmt::format(
                        "GroupLoadThenRoutine: the asset '{}' of group '{}' did not load", name, group));
                    co_return;
                }
        co_yield nullptr;
    }
    if (action)
        action();
}

void DeferredRoutines::PlayDecideSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(SystemSoundIds::Decide());
}

}  // namespace game
