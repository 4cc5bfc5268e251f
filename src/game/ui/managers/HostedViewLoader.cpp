/*
 * Makes a host's view from a named prefab, asking the host through hasView and acting on it
 * through copyAndAdopt.
 */
#include "game/ui/managers/HostedViewLoader.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/NamedPrefab.h"

namespace game {

// Everything is taken by value because the coroutine outlives the call that made it and still
// needs its arguments after the yield.
eng::Routine HostedViewLoader::Load(std::string owner, std::string group, std::string key, Lines lines,
                                    std::function<bool()> hasView, std::function<void()> copyAndAdopt) {
    if (hasView())
        co_return;
    if (NameMapTable::Instance().GetName<eng::GameObject>(group, key).empty()) {
        Log::Instance().Write(LogLevel::General, lines.unnamed);
        co_return;
    }
    auto loaded = std::make_shared<bool>(false);
    co_yield LoadNamedPrefabOverFrames(owner, group, key, loaded);
    // hasView is asked again because frames passed during the load.
    if (!*loaded || hasView())
        co_return;
    copyAndAdopt();
    if (!hasView())
        eng::Debug::LogError(lines.noView);
}

}  // namespace game
