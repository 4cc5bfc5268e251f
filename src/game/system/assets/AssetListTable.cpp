/*
 * Walks lists of group and name pairs and asks the registry and the asset loader where each pair
 * stands. ArrivalOf gives the state of one pair, and the loaded test and the search for a failure
 * are both built on it. Nothing is cached, so each call reflects the loader's present state.
 */
#include "game/system/assets/AssetListTable.h"

#include <algorithm>

#include "game/system/assets/ObjectRegistry.h"

namespace game {

bool AssetListTable::IsRegistered(const std::string& group, const std::string& name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // The store is tested first, so the registry is not searched before it has one.
    return registry.HasStore() && registry.Contains(group, name);
}

// A pair whose load was never started also counts as Failed, because the loader neither has it nor
// is loading it. Start the loads before asking for failures.
AssetListTable::Arrival AssetListTable::ArrivalOf(const std::string& group, const std::string& name) {
    if (!AssetLoader::HasInstance() || !IsRegistered(group, name))
        return Arrival::Failed;
    const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    if (loader->IsLoaded(address))
        return Arrival::Loaded;
    return loader->IsLoading(address) ? Arrival::Loading : Arrival::Failed;
}

// Empty lists count as loaded. A failed pair keeps this false just as a loading one does, so a
// wait on it should also check FirstFailed.
bool AssetListTable::AreListsLoaded(const Lists& lists) {
    for (const auto& [group, names] : lists.groups())
        for (const std::string& name : names)
            if (ArrivalOf(group, name) != Arrival::Loaded)
                return false;
    return true;
}

std::string AssetListTable::FirstFailed(const Lists& lists) {
    // Pairs still loading are passed over: with the first loading and the second failed, the
    // second is returned.
    for (const auto& [group, names] : lists.groups())
        for (const std::string& name : names)
            if (ArrivalOf(group, name) == Arrival::Failed)
                return group + "/" + name;
    return {};
}

void AssetListTable::UnloadLists(const Lists& lists) {
    // Without a loader there is nothing to unload, and this test comes before Instance() is asked
    // for one.
    if (!AssetLoader::HasInstance())
        return;
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    for (const auto& [group, names] : lists.groups())
        for (const std::string& name : names)
            if (IsRegistered(group, name))
                loader->UnloadByName(group, name);
}

void AssetListTable::LogWrongType(const std::type_info& type) const {
    eng::Debug::LogError(prefix_ + "no assets of type " + eng::detail::DemangledName(type));
}

bool AssetListTable::IsListed(const Lists& lists, const std::string& group, const std::string& name,
                              const std::string& prefix) {
    const std::vector<std::string>* names = lists.Find(group);
    // A missing group ends the check here, since the name search below dereferences the list.
    if (names == nullptr) {
        eng::Debug::LogError(prefix + "no list for the group " + group);
        return false;
    }
    if (std::find(names->begin(), names->end(), name) == names->end()) {
        eng::Debug::LogError(prefix + "the group " + group + " does not list " + name);
        return false;
    }
    return true;
}

}  // namespace game
