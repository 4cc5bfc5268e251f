#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The asset names an asset-name list may hand out for one asset type, by registry group, in the order
// they were added.
class AssetNameCatalogue {
public:
    using Group = std::pair<std::string, std::vector<std::string>>;

    AssetNameCatalogue() = default;
    AssetNameCatalogue(std::initializer_list<Group> groups) : groups_(groups) {}

    // Appends a group; its names, in order.
    void Add(std::string group, std::vector<std::string> names) {
        groups_.emplace_back(std::move(group), std::move(names));
    }
    // The group's names; null for a group the catalogue does not have.
    const std::vector<std::string>* Find(const std::string& group) const {
        auto it =
            std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.first == group; });
        return it == groups_.end() ? nullptr : &it->second;
    }
    const std::vector<Group>& groups() const { return groups_; }

private:
    std::vector<Group> groups_;
};

}  // namespace game
