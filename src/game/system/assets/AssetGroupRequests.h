#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/system/assets/AssetLoader.h"

namespace game {

// The generic list operations of the field's object managers: requesting every named asset of a set of groups
// as one type, and telling every object of a type in a list.
class AssetGroupRequests {
public:
    using Groups = std::map<std::string, std::vector<std::string>>;

    AssetGroupRequests() = delete;

    // Every name of every group as T, groups in key order and names in list order; a name the registry
    // lacks is the loader's two log lines.
    template <class T>
    static void RequestGroups(const Groups& groups) {
        AssetLoader& loader = *AssetLoader::Instance();
        for (const auto& [group, names] : groups)
            for (const std::string& name : names)
                loader.TryLoadByName<T>(group, name, false);
    }

    // Notify (arg) on every element of the list that is a T, in list order.
    template <class T, class List, class Arg>
    static void NotifyAll(const List& objects, const Arg& arg) {
        for (const auto& object : objects)
            if (auto* typed = dynamic_cast<T*>(&*object))
                typed->Notify(arg);
    }
};

}  // namespace game
