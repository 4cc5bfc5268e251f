/*
 * Keeps the prefab builders by address and makes copies of prefabs by running the builder again,
 * not by cloning objects. Instantiate goes from the prefab object to its address through the asset
 * store, and from there to the builder. Builders and the marks for inactive prefabs live in a
 * service of the current engine, so an engine must be current for any call.
 */
#include "engine/assets/PrefabCatalog.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
struct PrefabBuilders {
    std::map<std::string, PrefabCatalog::Builder> builders;
    // Holds only the prefabs marked inactive; absence means active.
    std::vector<Ref<GameObject>> inactive;
};

PrefabBuilders& PrefabCatalogState() {
    return Engine::Current().Service<PrefabBuilders>();
}
}  // namespace

void PrefabCatalog::Register(const std::string& address, Builder builder) {
    // Refused at registration, since an empty std::function would otherwise throw only when the
    // prefab is built.
    if (!builder)
        throw ArgumentNullException("Prefab builder for '" + address + "' is null");
    // On a duplicate, emplace leaves the first builder in place.
    if (!PrefabCatalogState().builders.emplace(address, std::move(builder)).second)
        throw ArgumentException("Prefab '" + address + "' is registered twice");
}

bool PrefabCatalog::Contains(const std::string& address) {
    return PrefabCatalogState().builders.contains(address);
}

const PrefabCatalog::Builder* PrefabCatalog::Find(const std::string& address) {
    const auto& builders = PrefabCatalogState().builders;
    const auto it = builders.find(address);
    // Points into a std::map, so it stays valid when a running builder registers further prefabs.
    return it == builders.end() ? nullptr : &it->second;
}

GameObject* PrefabCatalog::Instantiate(const GameObject* prefab, Transform* parent) {
    const std::optional<std::string> address = Engine::Current().assets().AddressOf(prefab);
    const Builder* builder = address ? Find(*address) : nullptr;
    // A null prefab has no address and so ends here too; the message must test for it before
    // reading the name.
    if (builder == nullptr)
        throw ArgumentException(prefab == nullptr ? std::string("Instantiate was given no prefab")
                                                  : "'" + prefab->name() + "' is no prefab the store built");
    GameObject* copy = GameObject::Create(prefab->name() + "(Clone)");
    copy->SetActive(false);
    if (parent != nullptr)
        copy->transform()->SetParent(parent, false);
    (*builder)(copy);
    copy->SetActive(IsPrefabActive(prefab));
    return copy;
}

void PrefabCatalog::SetPrefabActive(const GameObject* prefab, bool active) {
    auto& inactive = PrefabCatalogState().inactive;
    // Removing the old mark first keeps a prefab from being listed twice, and clears marks of
    // destroyed prefabs on the way.
    std::erase_if(inactive, [prefab](const Ref<GameObject>& kept) { return !kept || kept.get() == prefab; });
    if (!active && prefab != nullptr)
        inactive.emplace_back(const_cast<GameObject*>(prefab));
}

bool PrefabCatalog::IsPrefabActive(const GameObject* prefab) {
    const auto& inactive = PrefabCatalogState().inactive;
    // Testing kept first stops a null prefab from matching the mark of a destroyed one.
    return std::none_of(inactive.begin(), inactive.end(),
                        [prefab](const Ref<GameObject>& kept) { return kept && kept.get() == prefab; });
}

}  // namespace eng
