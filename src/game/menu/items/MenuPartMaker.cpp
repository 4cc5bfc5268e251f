/*
 * Makes a menu part by key. Make prefers a registered builder and otherwise falls back to
 * MakeFromPrefab, which turns the key into an asset name and copies the loaded prefab; a null
 * result means that neither way gave a part.
 */
#include "game/menu/items/MenuPartMaker.h"

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game::items {

MenuPartMaker& MenuPartMaker::Instance() {
    return eng::Engine::Current().Service<MenuPartMaker>();
}

void MenuPartMaker::Register(const std::string& key, Builder builder) {
    builders_[key] = std::move(builder);
}

eng::GameObject* MenuPartMaker::Make(const std::string& key, eng::GameObject* parent) const {
    const auto found = builders_.find(key);
    if (found == builders_.end())
        return MakeFromPrefab(key, parent);
    eng::GameObject* root = eng::GameObject::CreateUI(key);
    if (eng::Alive(parent))
        root->transform()->SetParent(parent->transform(), false);
    // The builder runs after parenting, so it already finds the root in its final place. Without a
    // live parent the root stays unparented.
    found->second(root);
    return root;
}

eng::GameObject* MenuPartMaker::MakeFromPrefab(const std::string& key, eng::GameObject* parent) const {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore())
        return nullptr;
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kGroup, key);
    // A key without a name, or a name the registry does not hold, ends here before the loader is
    // asked.
    if (name.empty() || !ObjectRegistry::Instance().Contains(kGroup, name))
        return nullptr;
    const eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(kGroup, name);
    if (prefab == nullptr)
        return nullptr;
    return eng::Instantiate(prefab, eng::Alive(parent) ? parent->transform() : nullptr, false);
}

}  // namespace game::items
