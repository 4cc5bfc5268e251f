#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/state/save/CollectionEntry.h"

namespace eng {
class Object;
}  // namespace eng

namespace game {

class MasterRecord;
struct ChartNode;

// A point of the chart that leads to a node.
struct ChartLinkPoint {
    float x = 0.0f;
    float y = 0.0f;
    ChartNode* node = nullptr;
};

// A site on the chart: its name once the site is known, and every node that shows it.
struct ChartSitePoint {
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t siteId = 0;
    std::string name;
    bool known = false;
    std::vector<ChartNode*> nodes;
};

// The points of one point-set key: its link points and site points, and every point in the order added.
struct ChartPointGroup {
    struct PointRef {
        bool site = false;
        std::size_t index = 0;
    };
    std::int32_t key = 0;
    std::vector<PointRef> points;
    std::vector<ChartLinkPoint> linkPoints;
    std::vector<ChartSitePoint> sitePoints;

    // The site point of the id; null when the group has none.
    ChartSitePoint* FindSite(std::int32_t siteId);
};

// One shown place of the chart, made from its node table row.
struct ChartNode {
    const MasterRecord* row = nullptr;
    std::int32_t id = 0;
    std::vector<std::int32_t> pointSetKeys;
    std::int32_t groupKey = 0;
    bool representative = false;
    bool paired = false;
    const CollectionEntry* collectionEntry = nullptr;
    std::vector<ChartNode*> linkedNodes;
    // The node's picture once the chart has loaded it (the chart asset cache keeps it); null before.
    eng::Object* asset = nullptr;

    void LinkNode(ChartNode* node) { linkedNodes.push_back(node); }
    // The node that stands for this one in lists: itself when it is a representative, else the first node
    // it is linked to (null when it has none).
    ChartNode* Representative();
};

// The chart of places scene set B's screens share: built once when the set starts and only read afterwards.
struct ChartModel {
    std::vector<std::unique_ptr<ChartNode>> nodes;
    // Each group's representative (its first node), in the order the groups first appear.
    std::vector<std::pair<std::int32_t, ChartNode*>> groups;
    // Point groups by key, ascending.
    std::map<std::int32_t, ChartPointGroup> pointGroups;
    // The first point-set key of each representative, in group order: whether its collection entry's flag is
    // set.
    std::vector<std::pair<std::int32_t, bool>> groupFlags;
    // The destination row chosen for every destination group that has one.
    std::map<std::int32_t, const MasterRecord*> selectedVariants;
    // The collection entries the nodes point at.
    std::vector<CollectionEntry> entries;

    ChartNode* GroupRepresentative(std::int32_t groupKey) const;
    // Every group's representative, in group order.
    std::vector<ChartNode*> Representatives() const;
    void Release();
};

}  // namespace game
