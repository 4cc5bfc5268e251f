/*
 * Turns a group and name into an asset address, loads the prefab behind it and places copies of
 * it. Await must finish with its flag true before Instantiate can be expected to succeed, since
 * Instantiate never starts a load itself. Failures go through one log line and come back as a
 * false flag or a null object, so callers have to check the result.
 */
#include "game/ui/managers/PopupPrefabLoad.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/log/Log.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
// The registry's address of the pair; empty for a pair it does not hold.
std::string AddressOf(const std::string& group, const std::string& name) {
    // An unknown group is answered here; a known group that lacks the name throws from GetAddress
    // instead. Both end as an empty address, so callers have one case to test.
    if (!ObjectRegistry::Instance().HasGroup(group))
        return {};
    try {
        return ObjectRegistry::Instance().GetAddress(group, name);
    } catch (const FileNotFoundException&) {
        return {};
    }
}
}  // namespace

bool PopupPrefabLoad::IsLoaded(const std::string& group, const std::string& name) {
    const std::string address = AddressOf(group, name);
    // The order matters: an empty address or an absent loader ends the test before the loader is
    // used.
    return !address.empty() && AssetLoader::HasInstance() && AssetLoader::Instance()->IsLoaded(address);
}

void PopupPrefabLoad::ReportFailure(const std::string& owner, const std::string& group,
                                    const std::string& name, const std::string& reason) {
    Log::Instance().Write(LogLevel::General, fmt::format("{}: the popup prefab '{}' of group '{}' {}", owner,
                                                         name, group, reason));
}

// The strings and the shared flag are taken by value because the routine is suspended across
// frames and may outlast the caller's own variables. The flag starts false and turns true only at
// the very end, so every early exit leaves it false.
eng::Routine PopupPrefabLoad::Await(std::string owner, std::string group, std::string name,
                                    std::shared_ptr<bool> ok, bool awaitViewNeeds) {
    *ok = false;
    // The prefabs show texts as they are built and initialised: the message tables first (a load that fails
    // stops start-up, which says so).
    while (awaitViewNeeds && MessageTable::HasInstance() && !MessageTable::Instance()->IsLoaded() &&
           !MessageTable::Instance()->HasFailed())
        co_yield nullptr;
    const std::string address = AddressOf(group, name);
    if (address.empty()) {
        ReportFailure(owner, group, name, "is not in the object registry");
        co_return;
    }
    if (!AssetLoader::HasInstance()) {
        ReportFailure(owner, group, name, "cannot load: there is no asset loader");
        co_return;
    }
    // The loop checks before it yields, so a prefab that is already loaded passes without costing
    // a frame here.
    AssetLoader::Instance()->LoadAs<eng::GameObject>(address);
    for (;;) {
        // The loader can disappear while the routine is suspended, so it is looked up again on
        // each pass and no reference is kept across a yield.
        if (!AssetLoader::HasInstance()) {
            ReportFailure(owner, group, name, "did not load: the asset loader went");
            co_return;
        }
        AssetLoader& loader = *AssetLoader::Instance();
        if (loader.IsLoaded(address))
            break;
        // Tested after IsLoaded: a load that is neither finished nor running has ended without the
        // prefab, and waiting on would never stop.
        if (!loader.IsLoading(address)) {
            ReportFailure(owner, group, name, "did not load");
            co_return;
        }
        co_yield nullptr;
    }
    // The views make their cursors when they are initialised: the interface's start-up set brings the
    // cursor prefab (and fails start-up, naming it, when it cannot).
    if (awaitViewNeeds) {
        const auto [cursorGroup, cursorName] = MenuCursor::PrefabOf(false);
        while (!IsLoaded(cursorGroup, cursorName))
            co_yield nullptr;
    }
    *ok = true;
}

eng::GameObject* PopupPrefabLoad::Instantiate(const std::string& owner, const std::string& group,
                                              const std::string& name, eng::GameObject* parent) {
    // Alive also rejects a parent that was destroyed while the load was running, which a plain
    // null test would let through.
    if (!eng::Alive(parent)) {
        ReportFailure(owner, group, name, "has no parent to go under");
        return nullptr;
    }
    const eng::GameObject* prefab = AssetLoader::HasInstance()
                                        ? AssetLoader::Instance()->GetByName<eng::GameObject>(group, name)
                                        : nullptr;
    if (prefab == nullptr) {
        ReportFailure(owner, group, name, "is not loaded");
        return nullptr;
    }
    return eng::Instantiate(prefab, parent->transform(), false);
}

}  // namespace game
