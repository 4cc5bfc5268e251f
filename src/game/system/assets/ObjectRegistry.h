#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The asset names of one group and their addresses, in the order the registry table lists them.
class RegistryGroup {
public:
    // Adds a name; a name the group already holds is a data error (ArgumentException naming it).
    void Add(std::string name, std::string address);
    // The address of the name, or null.
    const std::string* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return index_.contains(name); }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    void Clear();

private:
    std::vector<std::pair<std::string, std::string>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The whole registry table: group name to its names and addresses, groups in table order.
class RegistryStore {
public:
    // Adds a group; a group name that is already present is a data error (ArgumentException naming it).
    RegistryGroup& AddGroup(const std::string& group);
    const RegistryGroup* Find(const std::string& group) const;
    const std::vector<std::string>& groupNames() const { return order_; }
    std::size_t size() const { return order_.size(); }
    void Clear();

private:
    std::vector<std::string> order_;
    std::unordered_map<std::string, RegistryGroup> groups_;
};

// Turns an asset's group and name into its address in the asset store. Filled once at start-up from the
// registry table; holds strings only and never loads anything. Names compare exactly (case matters).
// Main thread only.
class ObjectRegistry {
public:
    // Created empty on first use.
    static ObjectRegistry& Instance();
    static void SetInstance(std::unique_ptr<ObjectRegistry> instance);

    // Installs the registry table. Null clears the store and throws: the caller lost the table.
    void SetStore(std::unique_ptr<RegistryStore> store);
    bool HasStore() const { return store_ != nullptr; }

    // The group's names, or null for a group the table does not have. Throw while no store is set, as do
    // the other lookups.
    const RegistryGroup* GetGroup(const std::string& group) const;
    bool HasGroup(const std::string& group) const { return GetGroup(group) != nullptr; }
    // The empty address for a group the table does not have (nothing logged); FileNotFoundException for a
    // name a known group does not hold.
    std::string GetAddress(const std::string& group, const std::string& name) const;
    bool Contains(const std::string& group, const std::string& name) const;
    // A new list, empty for an unknown group.
    std::vector<std::string> GetAllInGroup(const std::string& group) const;
    // The registry's group names in table order; none without a store.
    std::vector<std::string> GetGroupNames() const {
        return HasStore() ? Store().groupNames() : std::vector<std::string>();
    }

    // Empties every group, drops the store and the instance; the next Instance() is a new, empty registry.
    static void Release();

private:
    const RegistryStore& Store() const;

    std::unique_ptr<RegistryStore> store_;
};

}  // namespace game
