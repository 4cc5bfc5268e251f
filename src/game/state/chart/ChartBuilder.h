#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/state/chart/ChartModel.h"

namespace game {

class MasterRecord;
struct SystemRecord;

// Builds scene set B's chart model from its five tables (given by role), the system data's flag list and the
// collection entries: a node per shown row, the first node of each link group as its representative (the
// others linked to it, both ways when paired), the representatives' points grouped by point-set key (link
// points, and site points named once the site is known), the group flags, and the destination row chosen for
// every destination group. Main thread only.
class ChartBuilder {
public:
    struct Tables {
        // Node rows: int 0 id, int 2 shown flag.
        std::function<std::vector<const MasterRecord*>()> nodes;
        // Link rows: int 1 group key, int 2 node id, int 3 pair flag.
        std::function<std::vector<const MasterRecord*>()> links;
        // Destination rows: int 0 id, int 1 group, int 2 flag number (0: always available).
        std::function<std::vector<const MasterRecord*>()> destinations;
        // Site rows: int 1 site id, int 6 flag number.
        std::function<std::vector<const MasterRecord*>()> sites;
        // The site name row of a site id (string 0 the name); null when there is none.
        std::function<const MasterRecord*(std::int32_t siteId)> siteName;
        // A node's point-set keys, and its point rows of a key (int 1 site id or 0, ints 3 and 4 the
        // position; none when the node has no rows for the key).
        std::function<std::vector<std::int32_t>(const MasterRecord* nodeRow)> pointSetKeys;
        std::function<std::optional<std::vector<const MasterRecord*>>(const MasterRecord* nodeRow,
                                                                      std::int32_t key)>
            pointRows;
        // The text a site not yet known shows.
        std::string placeholderName;
    };

    // The running game's chart tables: the master tables while master data is there (MasterTables), else
    // none, and the chart is then empty.
    static Tables& GameTables();
    // The chart's roles in the master tables: nodes table 85 (int 3 the node's one point-set key, 0 for
    // none), links table 84, destinations table 18, sites table 44, site names table 49 (the row of the site
    // id) and point rows table 66 (int 1 site id or 0, int 2 the node id, ints 3 and 4 the position); the
    // placeholder is kUnknownSiteKey, whose message text BuildShared shows. Each role reads the master data
    // at the time it is asked.
    static Tables MasterTables();
    static constexpr const char* kUnknownSiteKey = "chart.site.unknown";
    // The chart scene set B's screens share: built when the set starts (BuildShared), released when it goes.
    static ChartModel& Shared();
    // Builds the shared chart and hands its chosen destination rows to the chart asset cache.
    static void BuildShared();

    // The text logged for a node row without a link row.
    static constexpr const char* kMissingLinkText = "ChartBuilder: a chart node has no link row";

    // Missing point rows, a representative without point-set keys or a known site without a name row is an
    // InvalidOperationException naming it.
    static ChartModel Build(const Tables& tables, const SystemRecord& data,
                            std::vector<CollectionEntry> entries);
    static std::map<std::int32_t, const MasterRecord*> SelectDestinationVariants(const Tables& tables,
                                                                                 const SystemRecord& data);
    static bool IsSiteKnown(const Tables& tables, const SystemRecord& data, std::int32_t siteId);
    static void AddPointGroups(const Tables& tables, const SystemRecord& data,
                               std::map<std::int32_t, ChartPointGroup>& pointGroups, ChartNode& node);
};

}  // namespace game
