/*
 * Turns table rows, the flag list and the collection entries into a ChartModel. The tables come in
 * as functions, so Build works on whatever it is given, and BuildShared feeds it the game's tables
 * and keeps the result. Build chooses the destination rows, indexes the links by node, then makes
 * the nodes in table order, which decides each group's representative and adds its points. The
 * group flags come last, since they need the finished representatives. Nodes, points and entries
 * refer to one another by raw pointer, so the model's elements must stay where they are.
 */
#include "game/state/chart/ChartBuilder.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/save/CollectionProgress.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
// A role with no function counts as an empty table.
std::vector<const MasterRecord*> Rows(const std::function<std::vector<const MasterRecord*>()>& table) {
    return table ? table() : std::vector<const MasterRecord*>{};
}

// A flag number outside the list reads as not set.
bool FlagSet(const SystemRecord& data, std::int32_t flag) {
    return flag >= 0 && static_cast<std::size_t>(flag) < data.flags.size() &&
           data.flags[static_cast<std::size_t>(flag)];
}
}  // namespace

ChartBuilder::Tables ChartBuilder::MasterTables() {
    Tables tables;
    tables.nodes = [] { return RecordLookup::Rows<Table85Record>(); };
    tables.links = [] { return RecordLookup::Rows<Table84Record>(); };
    tables.destinations = [] { return RecordLookup::Rows<Table18Record>(); };
    tables.sites = [] { return RecordLookup::Rows<Table44Record>(); };
    tables.siteName = [](std::int32_t siteId) -> const MasterRecord* {
        return RecordLookup::Find<Table49Record>(siteId);
    };
    tables.pointSetKeys = [](const MasterRecord* nodeRow) {
        // Key 0 stands for no key, so such a node yields an empty list.
        const std::int32_t key = nodeRow != nullptr ? nodeRow->GetInt(3) : 0;
        return key != 0 ? std::vector<std::int32_t>{key} : std::vector<std::int32_t>{};
    };
    tables.pointRows = [](const MasterRecord* nodeRow,
                          std::int32_t key) -> std::optional<std::vector<const MasterRecord*>> {
        if (nodeRow == nullptr || nodeRow->GetInt(3) != key)
            return std::nullopt;
        std::vector<const MasterRecord*> rows;
        for (const MasterRecord* row : RecordLookup::Rows<Table66Record>())
            if (row->GetInt(2) == nodeRow->GetInt(0))
                rows.push_back(row);
        // No rows is reported as a missing value, not an empty list, which makes AddPointGroups
        // throw.
        if (rows.empty())
            return std::nullopt;
        return rows;
    };
    tables.placeholderName = kUnknownSiteKey;
    return tables;
}

ChartBuilder::Tables& ChartBuilder::GameTables() {
    static Tables tables = MasterTables();
    ENG_REGISTER_STATIC_RESET([] { tables = MasterTables(); });
    return tables;
}

ChartModel& ChartBuilder::Shared() {
    static ChartModel model;
    ENG_REGISTER_STATIC_RESET([] { model.Release(); });
    return model;
}

void ChartBuilder::BuildShared() {
    // Works on a copy, so GameTables keeps the message key and a later build looks the text up
    // again.
    Tables tables = GameTables();
    // The placeholder key becomes its text in the configured language when the message tables are there.
    if (tables.placeholderName == kUnknownSiteKey && MessageTable::HasInstance())
        tables.placeholderName = MessageTable::Instance()->Get(kUnknownSiteKey);
    Shared() = Build(tables, SystemDataStore::Instance().GetRecord(), CollectionProgress::BuildEntries());
    ChartAssetCache::Instance().selectedVariants = Shared().selectedVariants;
}

bool ChartBuilder::IsSiteKnown(const Tables& tables, const SystemRecord& data, std::int32_t siteId) {
    // The first row of the site decides, even when its flag is not set; later rows of the same
    // site are not read.
    for (const MasterRecord* row : Rows(tables.sites))
        if (row != nullptr && row->GetInt(1) == siteId)
            return FlagSet(data, row->GetInt(6));
    return false;
}

std::map<std::int32_t, const MasterRecord*> ChartBuilder::SelectDestinationVariants(
    const Tables& tables, const SystemRecord& data) {
    // Within each group the latest row in table order whose flag is set (or is flag 0) applies; a flag number
    // must lie inside the flag list, so an empty list chooses nothing.
    std::map<std::int32_t, const MasterRecord*> chosen;
    for (const MasterRecord* row : Rows(tables.destinations)) {
        if (row == nullptr)
            continue;
        const std::int32_t flag = row->GetInt(2);
        // With three flags of which number 2 is set, rows of one group with flags 0, 2 and 5 leave
        // the second chosen: it replaces the first, and 5 lies outside the list.
        const bool inList = flag >= 0 && static_cast<std::size_t>(flag) < data.flags.size();
        if (inList && (flag == 0 || data.flags[static_cast<std::size_t>(flag)]))
            chosen[row->GetInt(1)] = row;
    }
    return chosen;
}

void ChartBuilder::AddPointGroups(const Tables& tables, const SystemRecord& data,
                                  std::map<std::int32_t, ChartPointGroup>& pointGroups, ChartNode& node) {
    for (std::int32_t key : node.pointSetKeys) {
        // Representatives that share a key add to the same group, which is made on first use.
        ChartPointGroup& group = pointGroups[key];
        group.key = key;
        std::optional<std::vector<const MasterRecord*>> rows =
            tables.pointRows ? tables.pointRows(node.row, key) : std::nullopt;
        if (!rows)
            throw eng::InvalidOperationException("ChartBuilder: node " + std::to_string(node.id) +
                                                 " has no point rows for key " + std::to_string(key));
        for (const MasterRecord* row : *rows) {
            const auto x = static_cast<float>(row->GetInt(3));
            const auto y = static_cast<float>(row->GetInt(4));
            const std::int32_t siteId = row->GetInt(1);
            if (siteId == 0) {
                // Each row with site id 0 makes its own link point; these are not merged.
                group.linkPoints.push_back(ChartLinkPoint{x, y, &node});
                group.points.push_back({false, group.linkPoints.size() - 1});
                continue;
            }
            // A site appears once per group. If site 5 comes at (10, 20) and again at (30, 40),
            // there is one point at (10, 20) with two entries in its node list.
            ChartSitePoint* site = group.FindSite(siteId);
            if (site == nullptr) {
                ChartSitePoint made;
                made.siteId = siteId;
                made.x = x;
                made.y = y;
                made.known = IsSiteKnown(tables, data, siteId);
                if (made.known) {
                    // The name row is looked up just for known sites, so an unknown site may lack
                    // one.
                    const MasterRecord* name = tables.siteName ? tables.siteName(siteId) : nullptr;
                    if (name == nullptr)
                        throw eng::InvalidOperationException("ChartBuilder: the known site " +
                                                             std::to_string(siteId) + " has no name row");
                    made.name = name->GetString(0);
                } else {
                    made.name = tables.placeholderName;
                }
                group.sitePoints.push_back(std::move(made));
                group.points.push_back({true, group.sitePoints.size() - 1});
                // Taken after the push, since growing the vector can move its elements.
                site = &group.sitePoints.back();
            }
            site->nodes.push_back(&node);
        }
    }
}

ChartModel ChartBuilder::Build(const Tables& tables, const SystemRecord& data,
                               std::vector<CollectionEntry> entries) {
    ChartModel model;
    model.selectedVariants = SelectDestinationVariants(tables, data);
    // The entries must be in the model before the loop below takes pointers to them.
    model.entries = std::move(entries);

    // The link rows by node id; a later row of the same node replaces an earlier one.
    std::map<std::int32_t, const MasterRecord*> linkByNode;
    for (const MasterRecord* link : Rows(tables.links))
        if (link != nullptr)
            linkByNode[link->GetInt(2)] = link;

    for (const MasterRecord* row : Rows(tables.nodes)) {
        if (row == nullptr || row->GetInt(2) == 0)
            continue;
        // Each node has its own allocation, so its address holds while the vector grows and other
        // parts point at it.
        auto made = std::make_unique<ChartNode>();
        ChartNode& node = *made;
        node.row = row;
        node.id = row->GetInt(0);
        node.pointSetKeys = tables.pointSetKeys ? tables.pointSetKeys(row) : std::vector<std::int32_t>{};
        model.nodes.push_back(std::move(made));

        const auto link = linkByNode.find(node.id);
        if (link == linkByNode.end()) {
            // The node stays in the model with group key 0, but joins no group and adds no points.
            eng::Debug::LogError(std::string(kMissingLinkText) + " (" + std::to_string(node.id) + ")");
        } else {
            const std::int32_t groupKey = link->second->GetInt(1);
            node.groupKey = groupKey;
            ChartNode* representative = model.GroupRepresentative(groupKey);
            if (representative == nullptr) {
                node.representative = true;
                model.groups.emplace_back(groupKey, &node);
                // Points come from the representative's rows alone; those of the group's other
                // nodes are not asked for.
                AddPointGroups(tables, data, model.pointGroups, node);
            } else {
                // The representative links to the new node, but the link back is made only for a
                // pair. If nodes 11 and 12 share a group and 12's pair flag is 0, 11 lists 12
                // while 12's own Representative() gives null.
                representative->LinkNode(&node);
                representative->representative = true;
                if (link->second->GetInt(3) == 1) {
                    node.paired = true;
                    representative->paired = true;
                    node.LinkNode(representative);
                }
            }
        }
        // Needs the group key set above; the first entry with that key wins.
        for (const CollectionEntry& entry : model.entries)
            if (entry.key == node.groupKey) {
                node.collectionEntry = &entry;
                break;
            }
    }

    for (const auto& [key, representative] : model.groups) {
        // AddPointGroups passes over a node without keys, so the lack is caught here, before
        // front() is used.
        if (representative->pointSetKeys.empty())
            throw eng::InvalidOperationException("ChartBuilder: the group " + std::to_string(key) +
                                                 " has no point-set key");
        const std::int32_t first = representative->pointSetKeys.front();
        bool listed = false;
        // Groups with the same first key share one flag, kept at the place of the first of them.
        for (const auto& flag : model.groupFlags)
            listed = listed || flag.first == first;
        if (!listed)
            model.groupFlags.emplace_back(first, false);
    }
    // A flag is set once one of its groups has a set entry: if groups 5 and 8 both start with key
    // 3 and only 8's entry is set, key 3 ends up true.
    for (const auto& [key, representative] : model.groups) {
        if (representative->collectionEntry == nullptr || !representative->collectionEntry->flagSet)
            continue;
        for (auto& flag : model.groupFlags)
            if (flag.first == representative->pointSetKeys.front())
                flag.second = true;
    }
    // Moving the model keeps the addresses of nodes and entries, so the pointers inside it remain
    // good.
    return model;
}

}  // namespace game
