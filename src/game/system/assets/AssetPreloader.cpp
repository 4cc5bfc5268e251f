/*
 * Builds a list of {group, name} sprite pairs from the master data and the run's asset sets, then
 * feeds it to the asset loader a limited number at a time. BuildList collects names per group in
 * groups_ and flattens them into entries_; Step walks entries_ with issuedIndex_ and tracks
 * running loads in inFlight_. A pair the loader does not start goes into unregistered_, which
 * IsComplete reads to stop waiting for it. BuildList must come first, because with no entries Step
 * and IsComplete have nothing to wait for and both answer true at once.
 */
#include "game/system/assets/AssetPreloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ConstantKeyTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// Holds the single instance in a function static. The registered reset destroys it, after which
// the next Instance call makes a new one with empty lists.
std::unique_ptr<AssetPreloader>& PreloaderSlot() {
    static std::unique_ptr<AssetPreloader> instance;
    ENG_REGISTER_STATIC_RESET([] { PreloaderSlot().reset(); });
    return instance;
}

// Appends each name the list lacks, keeping the order of first appearance.
void UnionInto(std::vector<std::string>& into, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::find(into.begin(), into.end(), name) == into.end())
            into.push_back(name);
}

// Turns a table that is not there into an exception naming its class, so BuildList can use the
// result as a plain reference.
template <class C>
const RecordDictionary<C>& RequireTable(const MasterData& data) {
    const RecordDictionary<C>* records = data.GetAll<C>();
    if (records == nullptr)
        throw eng::NullReferenceException(
            fmt::format("AssetPreloader::BuildList: the {} table has not loaded", C::kLayout.className));
    return *records;
}

}  // namespace

AssetPreloader::AssetSetsSource& AssetPreloader::AssetSets() {
    static AssetSetsSource source;
    ENG_REGISTER_STATIC_RESET([] { AssetSets() = nullptr; });
    return source;
}

AssetPreloader::ConditionGroupNaming& AssetPreloader::ConditionNaming() {
    static ConditionGroupNaming naming;
    ENG_REGISTER_STATIC_RESET([] { ConditionNaming() = {}; });
    return naming;
}

AssetPreloader& AssetPreloader::Instance() {
    std::unique_ptr<AssetPreloader>& slot = PreloaderSlot();
    if (!slot)
        slot = std::make_unique<AssetPreloader>();
    return *slot;
}

// The shift by four multiplies by 16: 8 processors allow 128 loads at once.
AssetPreloader::AssetPreloader() : maxInFlight_(eng::SystemInfo::processorCount() << 4) {}

void AssetPreloader::NameSet::Add(const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

bool AssetPreloader::HasGroup(const std::string& group) const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [&group](const auto& entry) { return entry.first == group; });
}

// The first set given for a group wins, and a later one is dropped whole, not merged: after {a,
// b}, adding {b, c} under the same group leaves {a, b}. Two looks that lead to one group therefore
// list its pairs once.
void AssetPreloader::AddGroup(const std::string& group, NameSet set) {
    if (!HasGroup(group))
        groups_.emplace_back(group, std::move(set));
}

void AssetPreloader::AddConditionGroups(std::int32_t groupId, std::int32_t memberId,
                                        const std::vector<std::int32_t>& ids) {
    const ConditionGroupNaming& naming = ConditionNaming();
    if (!naming.conditionGroup)
        return;
    for (std::int32_t conditionId : ids) {
        // The names tested are the same part names as for the look's own group, so groupNames_
        // must be filled before this runs.
        const std::string group = naming.conditionGroup(groupId, memberId, conditionId);
        AddGroup(group, RegisteredNames(group, groupNames_));
    }
}

void AssetPreloader::AddAlternateGroup(std::int32_t groupId, std::int32_t memberId,
                                       const std::vector<std::int32_t>& ids) {
    // Index 1 asks for the look's alternate name, where BuildList uses index 0 for its main one.
    // An empty answer means the look has no alternate group.
    const std::string alternate = AssetPathTable::GetName(groupId, memberId, 1);
    if (alternate.empty())
        return;
    // The alternate group holds the common asset and the fixed names of the conditions that have one, each
    // once, without a registry test: the same fixed name for two conditions is kept once, not an error.
    NameSet names;
    names.Add(kCommonAssetName);
    const ConditionGroupNaming& naming = ConditionNaming();
    for (std::int32_t conditionId : ids) {
        const std::string fixedName = AssetPathTable::GetFixedName(conditionId);
        if (conditionId == kSpecialConditionId && naming.detailedGroup601) {
            const std::string special = naming.detailedGroup601(fixedName);
            if (!HasGroup(special)) {
                NameSet common;
                common.Add(kCommonAssetName);
                AddGroup(special, std::move(common));
                continue;
            }
        }
        if (!fixedName.empty())
            names.Add(fixedName);
    }
    AddGroup(alternate, std::move(names));
}

// Filters at build time, so a name the registry lacks never becomes an entry of the group. Without
// a registry store the set is empty. Alternate groups skip this filter, which is how a pair
// without a registry entry can still reach Step.
AssetPreloader::NameSet AssetPreloader::RegisteredNames(const std::string& group,
                                                        const std::vector<std::string>& names) const {
    NameSet set;
    for (const std::string& name : names)
        if (HasRegistryEntry(group, name))
            set.Add(name);
    return set;
}

std::vector<std::string> AssetPreloader::PartNames() {
    std::vector<std::string> names;
    const std::vector<AssetSetEntry>* assetSets = AssetSets() ? AssetSets()() : nullptr;
    if (assetSets != nullptr)
        for (const AssetSetEntry& set : *assetSets)
            UnionInto(names, set.groupNames);
    return names;
}

void AssetPreloader::BuildList() {
    const std::vector<AssetSetEntry>* assetSets = AssetSets() ? AssetSets()() : nullptr;
    if (assetSets == nullptr)
        throw eng::NullReferenceException("AssetPreloader::BuildList: there is no run context");
    if (!MasterData::HasInstance())
        throw eng::NullReferenceException("AssetPreloader::BuildList: there is no master data");
    const MasterData& data = *MasterData::Instance();

    // Replaced before any group is made, since the look and condition groups below are filtered
    // from this list.
    groupNames_ = PartNames();

    const auto& pathGroups = RequireTable<PathGroupRecord>(data);
    const auto& pathMembers = RequireTable<PathMemberRecord>(data);
    // The shown conditions the condition table has, in the shown order.
    std::set<std::int32_t> tabledConditions;
    for (const ConditionRecord& condition : RequireTable<ConditionRecord>(data))
        tabledConditions.insert(condition.GetInt(1));
    std::vector<std::int32_t> conditionIds;
    // Walks the shown ids rather than the set, because the set is sorted by number: shown ids 5,
    // 3, 9 with 3 and 5 in the table give 5, 3.
    for (std::int32_t id : ConstantKeyTable::ShownIds())
        if (tabledConditions.contains(id))
            conditionIds.push_back(id);
    const bool detailed = ConfigManager::UsesDetailedConditionView();

    for (const PathGroupRecord& group : pathGroups) {
        for (const PathMemberRecord& member : pathMembers) {
            const std::string name = AssetPathTable::GetName(group.GetId(), member.GetId(), 0);
            // A look without a main name is skipped entirely, so it adds no condition or alternate
            // groups either.
            if (name.empty())
                continue;
            AddGroup(name, RegisteredNames(name, groupNames_));
            AddConditionGroups(group.GetId(), member.GetId(), conditionIds);
            if (detailed)
                AddAlternateGroup(group.GetId(), member.GetId(), conditionIds);
        }
    }

    // UnionInto only appends, so names from an earlier build have to be cleared first.
    commonNames_.clear();
    for (const AssetSetEntry& set : *assetSets)
        UnionInto(commonNames_, set.common.commonNames);
    AddGroup(kCommonGroupName, RegisteredNames(kCommonGroupName, commonNames_));

    // Flattens the groups in insertion order, so the looks' groups are issued before a common
    // group first added above.
    entries_.clear();
    for (const auto& [group, set] : groups_)
        for (const std::string& name : set.names)
            entries_.emplace_back(group, name);
    issuedIndex_ = 0;
    loadedCount_ = 0;
}

// Answers false without a loader and for a pair the registry lacks; IsComplete then looks in
// unregistered_ to decide whether to keep waiting.
bool AssetPreloader::IsLoaded(const Pair& pair) const {
    if (!AssetLoader::HasInstance() || !HasRegistryEntry(pair.first, pair.second))
        return false;
    return AssetLoader::Instance()->IsLoadedByName(pair.first, pair.second);
}

void AssetPreloader::Prune() {
    // Goes from the back so that an erase moves only pairs already checked; going forward, the
    // pair after an erased one would be skipped.
    for (std::size_t i = inFlight_.size(); i-- > 0;)
        if (IsLoaded(inFlight_[i]))
            inFlight_.erase(inFlight_.begin() + static_cast<std::ptrdiff_t>(i));
}

bool AssetPreloader::Step() {
    Prune();
    while (true) {
        // The limit is raised to at least zero before the cast, as a negative number would become
        // a huge unsigned one. This test precedes the end test, so Step can answer false after the
        // last entry has started. With a limit of 128 and 128 entries, the first call starts them
        // all and answers false; a later call answers true once one has been pruned.
        if (inFlight_.size() >= static_cast<std::size_t>(std::max(maxInFlight_, 0)))
            return false;
        if (issuedIndex_ >= entries_.size())
            return true;
        const Pair& pair = entries_[issuedIndex_];
        const bool started =
            AssetLoader::HasInstance() &&
            AssetLoader::Instance()->TryLoadByName<eng::Sprite>(pair.first, pair.second, false);
        if (started)
            inFlight_.push_back(pair);
        else
            unregistered_.insert(pair);
        // Advances in both cases, so an entry is tried once per build and a pair that cannot start
        // does not block those behind it.
        ++issuedIndex_;
    }
}

// Goes through every pair without stopping early, because the same pass refreshes the number
// GetLoadedCount returns. With 10 pairs, 7 loaded, 1 unregistered and 2 loading, it stores 7 and
// answers false; when those 2 arrive it stores 9 and answers true, so the loaded count can end
// below the total.
bool AssetPreloader::IsComplete() {
    bool complete = true;
    std::int32_t loaded = 0;
    for (const auto& [group, set] : groups_) {
        for (const std::string& name : set.names) {
            const Pair pair{group, name};
            if (IsLoaded(pair))
                ++loaded;
            else if (!unregistered_.contains(pair))
                complete = false;
        }
    }
    loadedCount_ = loaded;
    return complete;
}

std::vector<std::pair<std::string, std::vector<std::string>>> AssetPreloader::GetGroups() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const auto& [group, set] : groups_)
        groups.emplace_back(group, set.names);
    return groups;
}

bool AssetPreloader::HasRegistryEntry(const std::string& group, const std::string& name) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // The store is tested first, so Contains is asked only when there is one.
    return registry.HasStore() && registry.Contains(group, name);
}

std::string AssetPreloader::FormatProgress(std::int32_t value, const std::string& item) {
    return fmt::format("Preloading: {} / {}", value, item);
}

}  // namespace game
