/*
 * Fills a single prefab list under one group and unloads listed names through AssetLoader, with
 * the table itself held as an engine service.
 */
#include "game/system/assets/AssetNameListTableA.h"

#include <vector>

#include "engine/core/Engine.h"

namespace game {

AssetNameListTableA::AssetNameListTableA() : AssetListTable("Slot screen assets: ") {
    prefabLists_.Add(kGroup, std::vector<std::string>(std::begin(kPrefabNames), std::end(kPrefabNames)));
}

AssetNameListTableA& AssetNameListTableA::Instance() {
    return eng::Engine::Current().Service<AssetNameListTableA>();
}

void AssetNameListTableA::UnloadOne(const std::string& group, const std::string& name) {
    // Without a loader, or for an unregistered pair, nothing happens.
    if (AssetLoader::HasInstance() && IsRegistered(group, name))
        AssetLoader::Instance()->UnloadByName(group, name);
}

}  // namespace game
