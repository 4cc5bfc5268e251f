#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "game/data/master/AssetNameCatalogue.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

// Base of the asset-name list tables: screens and scene controllers fetch their assets through a table
// that lists, per accepted asset type, the names it may hand out by registry group. First is the type of the
// first catalogue; Second (void for none) the type of the second. A request the table does not cover (a
// type it does not accept, a group or a name it does not list) writes one warning and gives none; it never
// throws. The derived table's constructor fills the catalogues. Main thread only.
template <class First, class Second = void>
class AssetNameList {
public:
    static constexpr bool kHasSecond = !std::is_void_v<Second>;

    virtual ~AssetNameList() = default;

    // The listed asset as T, from the catalogue of T; none (with a warning naming T) for a type the table
    // does not accept, without asking the asset loader.
    template <class T>
    T* Get(const std::string& group, const std::string& name) const {
        if constexpr (std::is_same_v<T, First>) {
            return GetListed<T>(firstCatalogue_.get(), group, name);
        } else if constexpr (kHasSecond && std::is_same_v<T, Second>) {
            return GetListed<T>(secondCatalogue_.get(), group, name);
        } else {
            eng::Debug::LogWarning("AssetNameList: this list hands out no assets of type " +
                                   eng::detail::DemangledName(typeid(T)));
            return nullptr;
        }
    }

    // The asset loader's GetByName for a pair the catalogue lists (exact names); otherwise a warning naming
    // the group (and the name) and none. NullReferenceException for a catalogue that was never made.
    template <class T>
    static T* GetListed(const AssetNameCatalogue* catalogue, const std::string& group,
                        const std::string& name) {
        RequireCatalogue(catalogue);
        const std::vector<std::string>* names = catalogue->Find(group);
        if (names == nullptr) {
            eng::Debug::LogWarning("AssetNameList: no list for the group " + group);
            return nullptr;
        }
        if (std::find(names->begin(), names->end(), name) == names->end()) {
            eng::Debug::LogWarning("AssetNameList: the group " + group + " does not list " + name);
            return nullptr;
        }
        return AssetLoader::Instance()->GetByName<T>(group, name);
    }

    // The asset loader's GetByName, whatever the catalogues list.
    template <class T>
    static T* GetUnchecked(const std::string& group, const std::string& name) {
        return AssetLoader::Instance()->GetByName<T>(group, name);
    }

    // Starts loading every listed asset as T, group by group and name by name, in catalogue order. Names
    // the registry does not know are reported by the loader and skipped.
    template <class T>
    static void LoadAll(const AssetNameCatalogue* catalogue) {
        RequireCatalogue(catalogue);
        const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
        for (const auto& [group, names] : catalogue->groups())
            for (const std::string& name : names)
                loader->template TryLoadByName<T>(group, name, false);
    }

    // Everything the table lists: the first catalogue as First, then the second as Second.
    void LoadAll() const {
        LoadAll<First>(firstCatalogue_.get());
        if constexpr (kHasSecond)
            LoadAll<Second>(secondCatalogue_.get());
    }

protected:
    std::unique_ptr<AssetNameCatalogue> firstCatalogue_;
    std::unique_ptr<AssetNameCatalogue> secondCatalogue_;

private:
    static void RequireCatalogue(const AssetNameCatalogue* catalogue) {
        if (catalogue == nullptr)
            throw eng::NullReferenceException("AssetNameList: the catalogue was never made");
    }
};

}  // namespace game
