#include "game/system/assets/NamedPrefab.h"

#include "engine/core/Instantiate.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"

namespace game {

eng::GameObject* FindNamedPrefab(const std::string& group, const std::string& key) {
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

}  // namespace game
