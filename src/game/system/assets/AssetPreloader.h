#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/system/assets/AssetSetEntry.h"

namespace game {

// Works out which character graphics a coming battle can show and loads them through the asset loader with
// a bounded number of loads in flight: one asset group per pair of the asset path key tables (the names of
// the run's asset sets that the registry holds in that group), the groups of that look's shown conditions
// (those the condition table has), in the detailed condition view the look's alternate group, then the
// common group. Callers: Instance; BuildList; Step once a frame until it answers true; IsComplete once a
// frame until it answers true.
//
// A pair whose name the registry does not hold can never load: it is logged once when its load starts and is
// no longer awaited, so a preload cannot wait for ever. Main thread only.
class AssetPreloader {
public:
    // The one asset every alternate group holds, and the group of the run's common names.
    static constexpr const char* kCommonAssetName = "common";
    static constexpr const char* kCommonGroupName = "preload_common";

    using Pair = std::pair<std::string, std::string>;  // {group, name}

    // The run's asset sets, or null without a run context (the start-up chain installs it from the shared
    // run context, which sits above this folder). Cleared at engine shutdown.
    using AssetSetsSource = std::function<const std::vector<AssetSetEntry>*()>;
    static AssetSetsSource& AssetSets();
    // The part list: the part names the run's asset sets give every look group, each once, in set order
    // (empty without a run context). BuildList takes it as its group names.
    static std::vector<std::string> PartNames();

    // How the battle names a look's condition groups; the start-up chain installs it from the build variant's
    // battle rules, which sit above this folder. Without it a build adds no condition groups. Cleared at
    // engine shutdown.
    struct ConditionGroupNaming {
        // The group of look (group id, id) in the condition: the variant's group name under the condition's
        // text rule (AssetNames::ApplyIdVariant, not alternative). Throws when the variant gives no battle
        // object.
        std::function<std::string(std::int32_t groupId, std::int32_t id, std::int32_t conditionId)>
            conditionGroup;
        // The detailed view's own group of condition 601 for its fixed name (the naming rule's alternative).
        std::function<std::string(const std::string& fixedName)> detailedGroup601;
    };
    static ConditionGroupNaming& ConditionNaming();
    static constexpr std::int32_t kSpecialConditionId = 601;

    static AssetPreloader& Instance();
    // The in-flight limit is the processor count × 16.
    AssetPreloader();

    // Fills the group names, the common names and the groups from the run context and the master data
    // (groups already present keep their names), lists every pair in group order and restarts the issue.
    // NullReferenceException without a run context (no source, or it answers null) or master data, or when
    // a key table has not loaded.
    void BuildList();
    // Drops the loads that finished, then starts loads while fewer than the limit are in flight; true once
    // every entry has been started.
    bool Step();
    // The first part of Step alone.
    void Prune();
    // Whether every pair of the groups that can load has loaded; counts the loaded pairs.
    bool IsComplete();
    // The number of entries, 0 before the first BuildList.
    std::int32_t GetTotalCount() const { return static_cast<std::int32_t>(entries_.size()); }
    std::int32_t GetLoadedCount() const { return loadedCount_; }
    std::int32_t GetMaxInFlight() const { return maxInFlight_; }
    std::size_t GetInFlightCount() const { return inFlight_.size(); }
    const std::vector<Pair>& GetEntries() const { return entries_; }
    const std::vector<std::string>& GetGroupNames() const { return groupNames_; }
    const std::vector<std::string>& GetCommonNames() const { return commonNames_; }
    // The groups in insertion order, each with its names in insertion order.
    std::vector<std::pair<std::string, std::vector<std::string>>> GetGroups() const;

    static bool HasRegistryEntry(const std::string& group, const std::string& name);
    // "Preloading: <value> / <item>".
    static std::string FormatProgress(std::int32_t value, const std::string& item);

private:
    // A name set kept in insertion order; a name is held once.
    struct NameSet {
        std::vector<std::string> names;
        void Add(const std::string& name);
    };
    void AddGroup(const std::string& group, NameSet set);
    bool HasGroup(const std::string& group) const;
    void AddConditionGroups(std::int32_t groupId, std::int32_t memberId,
                            const std::vector<std::int32_t>& ids);
    void AddAlternateGroup(std::int32_t groupId, std::int32_t memberId, const std::vector<std::int32_t>& ids);
    NameSet RegisteredNames(const std::string& group, const std::vector<std::string>& names) const;
    bool IsLoaded(const Pair& pair) const;

    std::size_t issuedIndex_ = 0;
    std::int32_t loadedCount_ = 0;
    std::vector<Pair> entries_;
    // Kept across a rebuild of the list: loads started before it still count against the limit.
    std::vector<Pair> inFlight_;
    std::int32_t maxInFlight_ = 0;
    std::vector<std::string> groupNames_;
    std::vector<std::string> commonNames_;
    std::vector<std::pair<std::string, NameSet>> groups_;
    // The pairs whose load found no registry entry: logged once, never awaited.
    std::set<Pair> unregistered_;
};

}  // namespace game
