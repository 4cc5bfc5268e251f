#include "game/system/assets/AssetNameListTableB.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

AssetNameListTableB& AssetNameListTableB::Instance() {
    return eng::Engine::Current().Service<AssetNameListTableB>();
}

std::vector<std::string> AssetNameListTableB::Groups() const {
    std::vector<std::string> groups = nameGroups_;
    groups.emplace_back(kFixedGroupA);
    groups.emplace_back(kFixedGroupB);
    return groups;
}

void AssetNameListTableB::StartLoads() {
    started_ = true;
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    for (const std::string& group : Groups())
        loader->LoadGroup(group);
}

bool AssetNameListTableB::IsLoaded() const {
    const std::vector<std::string> groups = Groups();
    return std::all_of(groups.begin(), groups.end(), [](const std::string& group) {
        return AssetLoader::Instance()->IsGroupLoaded(group);
    });
}

void AssetNameListTableB::Release() {
    if (!started_)
        return;
    started_ = false;
    if (!AssetLoader::HasInstance())
        return;
    for (const std::string& group : Groups())
        AssetLoader::Instance()->UnloadGroupExcept(group, nullptr);
}

}  // namespace game
