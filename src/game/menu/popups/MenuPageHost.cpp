#include "game/menu/popups/MenuPageHost.h"

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"

namespace game {

eng::Routine MenuPageHost::LoadPageRoutine(std::int32_t kind) {
    return LoadInto(kind, kind);
}

eng::Routine MenuPageHost::LoadFixedPageRoutine() {
    return LoadInto(2, 0);
}

eng::GameObject* MenuPageHost::MakePage(const std::string& key) {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(pageGroup, key);
    const eng::GameObject* prefab = AssetLoader::HasInstance() && !name.empty()
                                        ? AssetLoader::Instance()->GetByName<eng::GameObject>(pageGroup, name)
                                        : nullptr;
    if (prefab == nullptr || !eng::Alive(pageParent.get()))
        return nullptr;
    return eng::PrefabCatalog::Instantiate(prefab, pageParent->transform());
}

eng::Routine MenuPageHost::LoadInto(std::int32_t kind, std::int32_t entry) {
    const eng::Ref<MenuPageHost> self = this;
    const auto known = kindKeys.find(kind);
    const std::string key = (known != kindKeys.end() ? known->second : std::string()) + pageSuffix;
    eng::GameObject* made = MakePage(key);
    MenuHostPage* page = made != nullptr ? made->GetComponent<MenuHostPage>() : nullptr;
    if (page != nullptr) {
        eng::Ref<MenuHostPage> held = page;
        co_yield eng::WaitUntil{[held] { return !held || held->IsReady(); }};
    } else {
        eng::Debug::LogError(
            fmt::format("Menu pages: the page {}/{} of kind {} is not loaded", pageGroup, key, kind));
    }
    // The host went with its scene: nothing is written.
    if (!self)
        co_return;
    self->pages[entry] = made != nullptr && page != nullptr ? made : nullptr;
}

}  // namespace game
