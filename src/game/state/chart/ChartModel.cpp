/*
 * Lookups over a built chart, done by linear search in the order the builder added things, and the
 * release that empties it.
 */
#include "game/state/chart/ChartModel.h"

namespace game {

// The pointer holds until sitePoints grows.
ChartSitePoint* ChartPointGroup::FindSite(std::int32_t siteId) {
    for (ChartSitePoint& site : sitePoints)
        if (site.siteId == siteId)
            return &site;
    return nullptr;
}

ChartNode* ChartNode::Representative() {
    if (representative)
        return this;
    return linkedNodes.empty() ? nullptr : linkedNodes.front();
}

std::vector<ChartNode*> ChartModel::Representatives() const {
    std::vector<ChartNode*> list;
    list.reserve(groups.size());
    for (const auto& [key, node] : groups)
        list.push_back(node);
    return list;
}

ChartNode* ChartModel::GroupRepresentative(std::int32_t groupKey) const {
    for (const auto& [key, node] : groups)
        if (key == groupKey)
            return node;
    return nullptr;
}

// Destroys the nodes, so node pointers held outside the model must be dropped first.
void ChartModel::Release() {
    nodes.clear();
    groups.clear();
    pointGroups.clear();
    groupFlags.clear();
    selectedVariants.clear();
    entries.clear();
}

}  // namespace game
