#include "game/app/SampleCataloguePrefabs.h"

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/field/setup/MenuAssetTable.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

void SampleCataloguePrefabs::Build(eng::GameObject* root) {
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
    canvas->transform()->SetParent(root->transform(), false);
    canvas->AddComponent<eng::Canvas>();
}

void SampleCataloguePrefabs::Register() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    for (const std::string& name : MenuAssetTable::Instance().ScreenPrefabNames()) {
        if (!registry.Contains(MenuAssetTable::kMenuGroup, name))
            continue;
        const std::string address = registry.GetAddress(MenuAssetTable::kMenuGroup, name);
        if (!address.empty() && !eng::PrefabCatalog::Contains(address))
            eng::PrefabCatalog::Register(address, Build);
    }
}

}  // namespace game
