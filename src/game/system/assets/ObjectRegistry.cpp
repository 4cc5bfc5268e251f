/*
 * Stores asset addresses in two layers, groups in a store and names in a group, and each layer
 * pairs a hash map for lookup with a vector that keeps table order. Lookups on the registry reach
 * the table through Store(), which throws until SetStore has installed one, so the install has to
 * come first. The single instance lives in a slot that SetInstance, Release and the engine's
 * static reset replace or empty; references and group pointers taken from it must not be kept past
 * those calls.
 */
#include "game/system/assets/ObjectRegistry.h"

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/system/assets/FileNotFoundException.h"

namespace game {

namespace {
std::unique_ptr<ObjectRegistry>& ObjectRegistrySlot() {
    static std::unique_ptr<ObjectRegistry> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}
}  // namespace

// --- RegistryGroup -------------------------------------------------------------------------------------

void RegistryGroup::Add(std::string name, std::string address) {
    // Checked before either container changes, so a rejected duplicate leaves the group as it was.
    if (index_.contains(name))
        throw eng::ArgumentException("The registry group lists the asset name '" + name + "' twice");
    // The size before the append is the position the new entry will get: 0 for the first name, 1
    // for the second. This has to run before the next statement, which grows the vector and moves
    // the name away.
    index_.emplace(name, entries_.size());
    entries_.emplace_back(std::move(name), std::move(address));
}

// The result points into the entry vector, so a later Add, which may reallocate it, or a Clear can
// leave it dangling.
const std::string* RegistryGroup::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void RegistryGroup::Clear() {
    entries_.clear();
    index_.clear();
}

// --- RegistryStore -------------------------------------------------------------------------------------

RegistryGroup& RegistryStore::AddGroup(const std::string& group) {
    // The returned reference stays valid while further groups are added, since an unordered_map
    // does not move its elements when it rehashes.
    auto [it, inserted] = groups_.try_emplace(group);
    if (!inserted)
        throw eng::ArgumentException("The registry table lists the group '" + group + "' twice");
    order_.push_back(group);
    return it->second;
}

const RegistryGroup* RegistryStore::Find(const std::string& group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? nullptr : &it->second;
}

void RegistryStore::Clear() {
    for (auto& [name, group] : groups_)
        group.Clear();
    groups_.clear();
    order_.clear();
}

// --- ObjectRegistry ------------------------------------------------------------------------------------

ObjectRegistry& ObjectRegistry::Instance() {
    auto& instance = ObjectRegistrySlot();
    if (!instance)
        instance = std::make_unique<ObjectRegistry>();
    return *instance;
}

void ObjectRegistry::SetInstance(std::unique_ptr<ObjectRegistry> instance) {
    ObjectRegistrySlot() = std::move(instance);
}

void ObjectRegistry::SetStore(std::unique_ptr<RegistryStore> store) {
    store_ = std::move(store);
    if (!store_)
        throw eng::ArgumentNullException("The object registry was given no registry table (store missing)");
}

const RegistryStore& ObjectRegistry::Store() const {
    if (!store_)
        throw eng::InvalidOperationException(
            "The object registry has no registry table yet (store missing): load it before looking assets "
            "up");
    return *store_;
}

const RegistryGroup* ObjectRegistry::GetGroup(const std::string& group) const {
    return Store().Find(group);
}

std::string ObjectRegistry::GetAddress(const std::string& group, const std::string& name) const {
    const RegistryGroup* entries = GetGroup(group);
    if (entries == nullptr)
        return {};
    if (const std::string* address = entries->Find(name))
        return *address;
    throw FileNotFoundException("No asset registered under group '" + group + "', name '" + name + "'");
}

// Answers false for an unknown group as well as an unknown name, so a caller can test a name
// without catching what GetAddress throws.
bool ObjectRegistry::Contains(const std::string& group, const std::string& name) const {
    const RegistryGroup* entries = GetGroup(group);
    return entries != nullptr && entries->Contains(name);
}

std::vector<std::string> ObjectRegistry::GetAllInGroup(const std::string& group) const {
    std::vector<std::string> names;
    if (const RegistryGroup* entries = GetGroup(group)) {
        names.reserve(entries->size());
        for (const auto& [name, address] : entries->entries())
            names.push_back(name);
    }
    return names;
}

void ObjectRegistry::Release() {
    // Goes to the slot rather than Instance(), which would create a registry just to release it.
    auto& instance = ObjectRegistrySlot();
    if (instance && instance->store_)
        instance->store_->Clear();
    instance.reset();
}

}  // namespace game
