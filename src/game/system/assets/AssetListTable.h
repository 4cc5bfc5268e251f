#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/AssetNameCatalogue.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

// The shared part of the viewer and slot-screen asset tables: a map of screen prefabs by registry group
// (`prefabLists`, filled by the derived table's constructor and never changed after) and the walks over such
// maps that every list of these tables uses: start the loads, test that all of it is loaded, hand out a
// listed asset, unload it. A request outside the lists (a type the table does not serve, a group or a name
// it does not list) writes one error line starting with the table's prefix and answers null. Main thread
// only.
class AssetListTable {
public:
    using Lists = AssetNameCatalogue;

    // Where one listed asset stands.
    enum class Arrival { Loaded, Loading, Failed };

    virtual ~AssetListTable() = default;

    const Lists& PrefabLists() const { return prefabLists_; }

    // Starts loading every prefab (group by group, name by name, in list order). Does not wait.
    void LoadPrefabs() const { LoadLists<eng::GameObject>(prefabLists_); }
    // Every prefab is loaded; the walk stops at the first that is not.
    bool ArePrefabsLoaded() const { return AreListsLoaded(prefabLists_); }
    // Only prefabs (game objects) are served: another T is one error line naming T, and null.
    template <class T>
    T* GetPrefab(const std::string& group, const std::string& name) const {
        if constexpr (!std::is_same_v<T, eng::GameObject>) {
            LogWrongType(typeid(T));
            return nullptr;
        } else {
            return GetFromLists<T>(prefabLists_, group, name, prefix_);
        }
    }
    void UnloadPrefabs() const { UnloadLists(prefabLists_); }

    // Starts loading (group, name) as T for every pair of the map, in map and list order. A name the registry
    // does not hold is reported by the loader and not loaded.
    template <class T>
    static void LoadLists(const Lists& lists) {
        if (!AssetLoader::HasInstance())
            return;
        const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
        for (const auto& [group, names] : lists.groups())
            for (const std::string& name : names)
                loader->template TryLoadByName<T>(group, name, false);
    }
    // Every pair of the map is loaded (a pair the registry does not hold is not); stops at the first that is
    // not.
    static bool AreListsLoaded(const Lists& lists);
    // "group/name" of the first pair that is neither loaded nor on its way (the registry lacks it, or its
    // load ended without it); empty when every pair is loaded or loading.
    static std::string FirstFailed(const Lists& lists);
    static Arrival ArrivalOf(const std::string& group, const std::string& name);
    // The loaded asset of a listed pair: a group the map lacks or a name its list lacks is one error line
    // naming the group (and the name) and null.
    template <class T>
    static T* GetFromLists(const Lists& lists, const std::string& group, const std::string& name,
                           const std::string& prefix) {
        if (!IsListed(lists, group, name, prefix))
            return nullptr;
        return GetDirectAsset<T>(group, name);
    }
    // The loader's asset of the pair as T, without a list check; null (with the loader's warning) when it is
    // not loaded, and null when the registry does not hold the pair.
    template <class T>
    static T* GetDirectAsset(const std::string& group, const std::string& name) {
        if (!AssetLoader::HasInstance() || !IsRegistered(group, name))
            return nullptr;
        return AssetLoader::Instance()->GetByName<T>(group, name);
    }
    // Unloads every pair of the map that the registry holds (a pair that is not loaded is left alone by the
    // loader).
    static void UnloadLists(const Lists& lists);
    static bool IsRegistered(const std::string& group, const std::string& name);

protected:
    explicit AssetListTable(std::string prefix) : prefix_(std::move(prefix)) {}

    void LogWrongType(const std::type_info& type) const;
    static bool IsListed(const Lists& lists, const std::string& group, const std::string& name,
                         const std::string& prefix);

    Lists prefabLists_;
    std::string prefix_;
};

}  // namespace game
